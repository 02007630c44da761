#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace KVBFestivalSystem {

/// The four currencies that festivals pay and charge in, apart from the game's cash and gold. Saved as numbers.
enum class FestivalCurrencyType : std::int32_t { Crate = 0, Citizen = 1, Battery = 2, Token = 3 };

/// What a festival phase stands for. Saved as numbers.
enum class FestivalPhaseTag : std::int32_t {
    None = 0,
    PrePhase = 1,
    DeliveryPhase = 2,
    EndPhase0Stars = 3,
    EndPhase1Stars = 4,
    EndPhase2Stars = 5,
    EndPhase3Stars = 6,
};

namespace EnumExtentions {

/// The name under which wallets and balance files know the kind: "crate", "citizen", "battery", "token".
std::string ToCurrencyName(FestivalCurrencyType kind);
/// The translation key of the kind's name; empty, with an error, for a value that is no kind.
std::string ToLocalizationKey(FestivalCurrencyType kind);
bool Contains(std::span<const FestivalPhaseTag> tags, FestivalPhaseTag tag);

} // namespace EnumExtentions

} // namespace KVBFestivalSystem
