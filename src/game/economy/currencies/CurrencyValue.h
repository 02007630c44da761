#pragma once

#include "base/text/Format.h"

namespace TALMOEngine {

enum class RoundingMethod { Nearest, Floor, Ceiling };

/// An amount of one currency.
class CurrencyValue {
public:
    CurrencyValue(std::string_view currency, Decimal value) : _currency(currency), _value(value) {}
    /// For an amount that content gives as text. Empty text is 0.0; text that is no number throws.
    static CurrencyValue FromText(std::string_view currency, std::string_view amount);

    const std::string& Currency() const { return _currency; }
    Decimal Value() const { return _value; }

    /// To `precision` decimals. `Nearest` sends halves to the even neighbour.
    CurrencyValue Round(RoundingMethod method, int precision) const;
    /// As "Cash:100".
    std::string ToString(const Text::NumberFormat& culture = {}) const;
    std::size_t GetHashCode() const { return std::hash<std::string>()(ToString()); }

    friend bool operator==(const CurrencyValue&, const CurrencyValue&) = default;

private:
    std::string _currency;
    Decimal _value;
};

} // namespace TALMOEngine
