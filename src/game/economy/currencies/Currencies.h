#pragma once

#include "base/save/SaveValue.h"
#include "game/economy/currencies/CurrencyValue.h"

namespace TALMOEngine {

/// The one money type: every price, reward and balance is a bag of amounts by currency name, such as
/// `Currencies{{Currencies::Cash, 500}, {Currencies::Gold, 2}}`.
///
/// Arithmetic goes currency by currency, and one that a bag lacks counts as zero. A bag is a value, and goes in and out
/// of a save tree as a copy; where "no bag" differs from an empty one, use an optional.
class Currencies final : public Save::IStorable {
public:
    using RoundingMethod = TALMOEngine::RoundingMethod;

    static constexpr std::string_view Cash = "Cash";
    static constexpr std::string_view Gold = "Gold";
    static constexpr std::string_view XP = "XP";

    Currencies() = default;
    /// These sort their entries by name; a repeated name replaces the earlier amount.
    Currencies(std::string_view currency, Decimal value);
    Currencies(std::initializer_list<CurrencyValue> entries);
    static Currencies SortedCopy(const Currencies& copyFrom);
    /// From names and decimals that alternate. Throws `ArgumentError` for anything else.
    static Currencies FromPairs(const Save::List& currencyValues);
    /// Keeps the entries as they are: in their order, and unmerged.
    static Currencies FromEntries(std::vector<CurrencyValue> entries);

    static const Currencies& Zero();
    static Currencies NonNull(const std::optional<Currencies>& bag) { return bag.value_or(Zero()); }
    /// With 0 in place of every negative amount.
    static Currencies NonNegative(const Currencies& bag);

    /// Reads "{Cash:100,Gold:5}", keeping its order. A bad entry is logged and left out; text without the braces is
    /// logged and gives nothing.
    static std::optional<Currencies> TryParse(std::string_view text);
    /// Reads "Cash,100". Empty text gives nothing, and any other form throws `FormatError`.
    static std::optional<Currencies> Parse(std::string_view text);

    auto begin() const { return _values.cbegin(); }
    auto end() const { return _values.cend(); }
    /// Zero amounts included.
    int KeyCount() const { return static_cast<int>(_values.size()); }
    /// Null when there is no such position.
    const CurrencyValue* GetCurrency(int index) const;
    /// 0.0 for a currency that it lacks.
    Decimal GetValue(std::string_view currency) const;
    Decimal SumValues() const;

    /// Whether all its amounts, if any, are zero.
    bool IsEmpty() const;
    /// Even with an amount of zero.
    bool Contains(std::string_view currency) const { return Find(currency) != nullptr; }
    bool ContainsPositive(std::string_view currency) const { return GetValue(currency) > 0; }
    /// With an amount that can be told from zero.
    bool ContainsApproximate(std::string_view currency) const { return !GetValue(currency).IsZero(); }

    /// What this balance is short of `cost`; empty when it covers it.
    Currencies MissingCurrencies(const Currencies& cost) const;
    /// `input`, limited by the positive amounts of this bag. A currency without such a limit passes, or becomes 0.
    Currencies Cap(const Currencies& input, bool capUnknownWithZero) const;
    Currencies Round(RoundingMethod method = RoundingMethod::Nearest, int precision = 0) const;
    Currencies Round(int precision) const { return Round(RoundingMethod::Nearest, precision); }

    /// As "{Cash:100,Gold:5}".
    std::string ToString(const Text::NumberFormat& culture = {}) const;
    std::size_t GetHashCode() const { return std::hash<std::string>()(ToString()); }

    void FromStorage(const Save::DictionaryPtr& state) override;
    Save::DictionaryPtr ToStorage() const override;
    bool IsEqualTo(const IStorable& other) const override;

    Currencies operator-() const;
    Currencies& operator+=(const Currencies& other);
    Currencies& operator-=(const Currencies& other) { return *this += -other; }
    friend Currencies operator+(Currencies a, const Currencies& b) { return a += b; }
    friend Currencies operator-(Currencies a, const Currencies& b) { return a -= b; }
    Currencies operator*(Decimal factor) const;
    friend Currencies operator*(Decimal factor, const Currencies& bag) { return bag * factor; }
    Currencies operator/(Decimal divisor) const;

    /// The same amounts in the same order. Comparing drops the zero entries of both bags, which is how a saved balance
    /// sheds its spent currencies: do not compare a bag while looping over it.
    friend bool operator==(const Currencies& a, const Currencies& b);

private:
    const CurrencyValue* Find(std::string_view currency) const;
    void SetValue(std::string_view currency, Decimal value);
    template <class Function>
    Currencies WithAmounts(Function amountOf) const;

    mutable std::vector<CurrencyValue> _values;
};

} // namespace TALMOEngine
