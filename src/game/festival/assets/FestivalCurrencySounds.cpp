/*
 * Finds a currency's collect sound by comparing the given name with the name of each type in a
 * small fixed table.
 */
#include "game/festival/assets/FestivalCurrencySounds.h"

#include "game/festival/currencies/FestivalCurrencyType.h"

#include <array>
#include <utility>

namespace KVBFestivalSystem {

std::optional<KVBEnums::Clip> CollectSoundOf(std::string_view currency) {
    using enum FestivalCurrencyType;
    using KVBEnums::Clip;
    // A currency type without a row here gets no sound, and the array's size must grow with a new
    // row.
    static constexpr std::array<std::pair<FestivalCurrencyType, Clip>, 4> Sounds{{
        {Crate, Clip::CollectFood},
        {Citizen, Clip::CollectVolunteer},
        {Battery, Clip::CollectEnergy},
        {Token, Clip::CollectToken},
    }};
    for (const auto& [kind, clip] : Sounds)
        if (EnumExtentions::ToCurrencyName(kind) == currency)
            return clip;
    return std::nullopt;
}

} // namespace KVBFestivalSystem
