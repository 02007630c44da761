#pragma once

#include "framework/localization/LocalizedString.h"
#include "game/economy/currencies/Currencies.h"

namespace KVBFestivalSystem {
class FestivalCurrency;
}

/// Small questions about amounts, and their wording for the player.
namespace KVBUtilities {

bool HasCash(const TALMOEngine::Currencies& currencies);
bool HasGold(const TALMOEngine::Currencies& currencies);
/// With an experience entry of zero, whether or not it had one.
TALMOEngine::Currencies WithoutXPCurrency(const TALMOEngine::Currencies& currencies);

/// From 0 to 1, both included.
bool IsSingular(float value);
inline bool IsSingular(int value) {
    return IsSingular(static_cast<float>(value));
}
/// The key followed by "$1" or "$n".
std::string QuantityKey(float quantity, std::string_view baseKey);
inline std::string QuantityKey(int quantity, std::string_view baseKey) {
    return QuantityKey(static_cast<float>(quantity), baseKey);
}

/// The rounded cash, gold and experience, as in "1,500 Cash, 20 Gold"; "0" when there is none of them.
::LocalizedString LocalizedString(const TALMOEngine::Currencies& currencies);
/// As in "12 Tokens": the amount, a space and its kind's name.
::LocalizedString LocalizedString(const KVBFestivalSystem::FestivalCurrency& currency);

} // namespace KVBUtilities
