/*
 * Turns a currency kind into the lower-case name or the translation key that other code looks it
 * up by, and searches a list of phase tags.
 */
#include "game/festival/currencies/FestivalCurrencyType.h"

#include "base/Enum.h"
#include "base/Log.h"

#include <algorithm>

namespace KVBFestivalSystem::EnumExtentions {

std::string ToCurrencyName(FestivalCurrencyType kind) {
    std::string name(Enum::NameOf(kind));
    // The enumerator's own spelling is the source, Token becoming "token", so renaming an
    // enumerator changes the name wallets are asked for.
    std::ranges::transform(name, name.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::string ToLocalizationKey(FestivalCurrencyType kind) {
    switch (kind) {
    case FestivalCurrencyType::Crate: return "food";
    case FestivalCurrencyType::Citizen: return "volunteer$n";
    case FestivalCurrencyType::Battery: return "shop_power";
    case FestivalCurrencyType::Token: return "token$n";
    }
    // Reached only by a number outside the four kinds, such as 7.
    Log::Error("Unknown localization key for FestivalCurrencyType {}.", static_cast<int>(kind));
    return "";
}

bool Contains(std::span<const FestivalPhaseTag> tags, FestivalPhaseTag tag) {
    return std::ranges::find(tags, tag) != tags.end();
}

} // namespace KVBFestivalSystem::EnumExtentions
