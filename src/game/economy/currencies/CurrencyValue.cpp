/*
 * Makes currency amounts from content text, rounds them and writes them out. Each operation
 * returns a new value or string and leaves its source as it was.
 */
#include "game/economy/currencies/CurrencyValue.h"

#include "base/text/ParsingUtils.h"

namespace TALMOEngine {
namespace {

Decimal ToWhole(Decimal value, RoundingMethod method) {
    switch (method) {
    case RoundingMethod::Floor: return value.Floor();
    case RoundingMethod::Ceiling: return value.Ceiling();
    default: return value.Round();
    }
}

} // namespace

CurrencyValue CurrencyValue::FromText(std::string_view currency, std::string_view amount) {
    return {currency, amount.empty() ? 0.0_m : ParsingUtils::ParseDecimal(amount)};
}

CurrencyValue CurrencyValue::Round(RoundingMethod method, int precision) const {
    if (precision <= 0)
        return {_currency, ToWhole(_value, method)};
    // Shifts the wanted decimals in front of the point and back: Floor at precision 2 takes 1.239
    // to 123.9, then 123, then 1.23.
    Decimal factor = 1.0_m;
    for (int i = 0; i < precision; ++i)
        factor *= 10.0_m;
    return {_currency, ToWhole(_value * factor, method) / factor};
}

std::string CurrencyValue::ToString(const Text::NumberFormat& culture) const {
    return _currency + ':' + Text::ToString(_value, {}, culture);
}

} // namespace TALMOEngine
