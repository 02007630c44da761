/*
 * Answers small questions about a set of currencies and turns amounts into localized text. The key
 * builder relies on the singular test, and the two wordings put together number, space and name
 * from localized parts.
 */
#include "game/economy/currencies/KVBUtilities.h"

#include "base/Math.h"
#include "framework/localization/Localization.h"
#include "game/festival/currencies/FestivalCurrency.h"

namespace KVBUtilities {

using TALMOEngine::Currencies;

bool HasCash(const Currencies& currencies) {
    return currencies.ContainsApproximate(Currencies::Cash);
}

bool HasGold(const Currencies& currencies) {
    return currencies.ContainsApproximate(Currencies::Gold);
}

Currencies WithoutXPCurrency(const Currencies& currencies) {
    return Currencies::SortedCopy(currencies) - Currencies(Currencies::XP, currencies.GetValue(Currencies::XP));
}

bool IsSingular(float value) {
    // The approximate tests also take in values that lie a rounding error outside the range; the
    // last test adds the fractions between, so 0.5 takes "$1" and 2 takes "$n".
    return Math::Approximately(value, 0) || Math::Approximately(value, 1) || (value > 0 && value < 1);
}

std::string QuantityKey(float quantity, std::string_view baseKey) {
    return std::string(baseKey) + (IsSingular(quantity) ? "$1" : "$n");
}

::LocalizedString LocalizedString(const Currencies& currencies) {
    using namespace Localization;
    // The loop tests and prints the same rounded amounts, so an entry is never chosen by one
    // figure and shown with another.
    const Currencies rounded = currencies.Round();
    std::vector<::LocalizedString> words;
    for (const auto& [currency, key] :
         {std::pair(Currencies::Cash, "cash"), {Currencies::Gold, "gold"}, {Currencies::XP, "experience"}}) {
        if (!rounded.ContainsApproximate(currency))
            continue;
        // Only a second or later entry gets a comma, so gold without cash starts cleanly.
        if (!words.empty())
            words.push_back(Literal(", "));
        words.insert(words.end(), {Integer(rounded.GetValue(currency)), LiteralWhiteSpace, Key(key)});
    }
    return words.empty() ? Integer(0) : Concat(std::move(words));
}

::LocalizedString LocalizedString(const KVBFestivalSystem::FestivalCurrency& currency) {
    using namespace Localization;
    return Concat(Integer(currency.Amount()), LiteralWhiteSpace,
                  Key(KVBFestivalSystem::EnumExtentions::ToLocalizationKey(currency.CurrencyType())));
}

} // namespace KVBUtilities
