#pragma once

#include "base/Decimal.h"
#include "framework/storage/StorageDictionary.h"
#include "game/festival/currencies/FestivalCurrencyType.h"

#include <optional>

namespace KVBFestivalSystem {

class FestivalCurrencies;

/// One named, whole amount of a festival currency. Unlike the game's money it is a 64-bit integer and may be negative.
///
/// Two amounts add up only under one name, and an unnamed amount matches no other.
class FestivalCurrency final : public KVB::ICanSerialize {
public:
    static constexpr std::string_view NameKey = "Name";
    static constexpr std::string_view AmountKey = "Amount";

    FestivalCurrency() = default;
    FestivalCurrency(std::string name, std::int64_t amount) : _name(std::move(name)), _amount(amount) {}
    FestivalCurrency(FestivalCurrencyType kind, std::int64_t amount);
    /// The same currency with another amount.
    FestivalCurrency(const FestivalCurrency& currency, std::int64_t amount)
        : FestivalCurrency(currency._name, amount) {}
    /// Reads "Name" and "Amount", and writes them back there.
    explicit FestivalCurrency(KVB::StorageDictionary storage);

    static FestivalCurrency Empty(std::string name) { return {std::move(name), 0}; }
    static FestivalCurrency Empty(FestivalCurrencyType kind) { return {kind, 0}; }
    static FestivalCurrency Empty(const FestivalCurrency& currency) { return {currency._name, 0}; }

    /// Reads "token,5". Empty text gives nothing; any other form throws `FormatError`.
    static std::optional<FestivalCurrency> Parse(std::string_view text);
    /// False, and nothing, for a malformed text.
    static bool TryParse(std::string_view text, std::optional<FestivalCurrency>& currency);

    const std::string& Name() const { return _name; }
    std::int64_t Amount() const { return _amount; }

    FestivalCurrency Cap(std::int64_t cap) const { return {_name, std::min(cap, _amount)}; }
    bool IsEmpty() const { return _amount == 0; }
    bool IsMatchingName(std::string_view name) const { return !_name.empty() && _name == name; }
    bool IsMatchingName(const FestivalCurrency& currency) const { return IsMatchingName(currency._name); }
    bool IsMatchingName(FestivalCurrencyType kind) const;
    /// When the names differ, or this is less than `required`.
    bool IsMissingCurrency(const FestivalCurrency& required) const {
        return !IsMatchingName(required) || _amount < required._amount;
    }
    /// How much of `required` this falls short of, under its name; the names are not compared.
    FestivalCurrency MissingCurrency(const FestivalCurrency& required) const {
        return {required._name, std::max<std::int64_t>(required._amount - _amount, 0)};
    }
    FestivalCurrencies ToCurrencies() const;
    /// Throws `ArgumentError` for a name that is none of the four.
    KVBFestivalSystem::FestivalCurrencyType CurrencyType() const;

    /// "{token:5}".
    std::string ToString() const;
    std::size_t Hash() const;

    KVB::StorageDictionary Serialize() override;

    friend bool operator==(const FestivalCurrency& a, const FestivalCurrency& b) {
        return a._name == b._name && a._amount == b._amount;
    }

    /// Throw `ArgumentError` unless the names match.
    friend FestivalCurrency operator+(const FestivalCurrency& a, const FestivalCurrency& b);
    friend FestivalCurrency operator-(const FestivalCurrency& a, const FestivalCurrency& b);
    friend FestivalCurrency operator-(const FestivalCurrency& c) { return {c._name, -c._amount}; }

    friend FestivalCurrency operator+(const FestivalCurrency& c, std::int64_t n) { return {c._name, c._amount + n}; }
    friend FestivalCurrency operator+(std::int64_t n, const FestivalCurrency& c) { return c + n; }
    /// Both forms take the number from the amount.
    friend FestivalCurrency operator-(const FestivalCurrency& c, std::int64_t n) { return {c._name, c._amount - n}; }
    friend FestivalCurrency operator-(std::int64_t n, const FestivalCurrency& c) { return c - n; }

    friend FestivalCurrency operator*(const FestivalCurrency& c, std::int64_t n) { return {c._name, c._amount * n}; }
    friend FestivalCurrency operator*(std::int64_t n, const FestivalCurrency& c) { return c * n; }
    /// Truncated toward zero.
    friend FestivalCurrency operator*(const FestivalCurrency& c, Decimal n);
    friend FestivalCurrency operator*(Decimal n, const FestivalCurrency& c) { return c * n; }
    /// In single precision, truncated toward zero.
    friend FestivalCurrency operator*(const FestivalCurrency& c, float n);
    friend FestivalCurrency operator*(float n, const FestivalCurrency& c) { return c * n; }

    /// Both forms divide the amount. A divisor of 0 gives 0.
    friend FestivalCurrency operator/(const FestivalCurrency& c, std::int64_t n) {
        return {c._name, n == 0 ? 0 : c._amount / n};
    }
    friend FestivalCurrency operator/(std::int64_t n, const FestivalCurrency& c) { return c / n; }
    /// Truncated toward zero; a divisor of 0 throws `DivideByZeroError`.
    friend FestivalCurrency operator/(const FestivalCurrency& c, Decimal n);
    friend FestivalCurrency operator/(Decimal n, const FestivalCurrency& c) { return c / n; }
    friend FestivalCurrency operator/(const FestivalCurrency& c, float n);
    friend FestivalCurrency operator/(float n, const FestivalCurrency& c) { return c / n; }

private:
    std::string _name;
    std::int64_t _amount = 0;
    std::optional<KVB::StorageDictionary> _storage;
};

} // namespace KVBFestivalSystem
