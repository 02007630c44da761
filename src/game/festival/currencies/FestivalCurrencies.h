#pragma once

#include "base/OrderedMap.h"
#include "game/festival/currencies/FestivalCurrency.h"

#include <functional>
#include <variant>
#include <vector>

namespace KVBFestivalSystem {

/// A set of festival amounts by currency name, in the order in which each name was first set.
///
/// A set is a value that no public operation changes: each gives a new one. Names are never removed, and one may hold
/// 0.
class FestivalCurrencies final : public KVB::ICanSerialize {
public:
    static constexpr std::string_view CurrenciesKey = "Currencies";
    /// One argument of the alternating constructor: a kind or its member name, or an amount.
    using Argument = std::variant<FestivalCurrencyType, std::string, std::int64_t, int, double>;

    FestivalCurrencies() = default;
    /// Amounts under a repeated name are added up.
    explicit FestivalCurrencies(std::span<const FestivalCurrency> currencies);
    FestivalCurrencies(FestivalCurrencyType kind, std::int64_t amount);
    FestivalCurrencies(std::string name, std::int64_t amount);
    /// Reads "Currencies", and writes it back there.
    explicit FestivalCurrencies(KVB::StorageDictionary storage);
    /// Kinds and amounts that alternate; a pair with 0 is left out. Throws `ArgumentError` for anything else.
    static FestivalCurrencies FromArguments(std::vector<Argument> arguments);

    /// Reads "token,5,crate,3". Empty text gives an empty set; any other form throws `FormatError`.
    static FestivalCurrencies Parse(std::string_view text);
    static bool TryParse(std::string_view text, std::optional<FestivalCurrencies>& currencies);

    std::int64_t GetValue(std::string_view name) const;
    std::int64_t GetValue(FestivalCurrencyType kind) const;
    std::int64_t GetValue(const FestivalCurrency& currency) const { return GetValue(currency.Name()); }
    /// Even with 0.
    bool Contains(std::string_view name) const { return _amounts.Contains(name); }
    bool Contains(FestivalCurrencyType kind) const;
    bool Contains(const FestivalCurrency& currency) const { return Contains(currency.Name()); }
    /// Every name held is in the list.
    bool ContainsOnly(std::span<const std::string> names) const;
    /// Exactly that one name is held.
    bool ContainsOnly(std::string_view name) const { return KeyCount() == 1 && Contains(name); }
    bool ContainsOnly(FestivalCurrencyType kind) const;
    bool ContainsOnly(const FestivalCurrency& currency) const { return ContainsOnly(currency.Name()); }
    /// Every amount is 0.
    bool IsEmpty() const;

    /// Whether any amount differs under the names of `compare`, or of `other` without it. Absent counts as 0.
    bool HasChanged(const FestivalCurrencies& other, const FestivalCurrencies* compare = nullptr) const;
    bool HasChanged(const FestivalCurrencies& other, std::string_view name) const {
        return GetValue(name) != other.GetValue(name);
    }

    int KeyCount() const { return static_cast<int>(_amounts.size()); }
    const std::string& GetKey(int index) const;
    FestivalCurrency GetCurrency(int index) const;
    /// With 0 when absent.
    FestivalCurrency GetCurrency(std::string_view name) const { return {std::string(name), GetValue(name)}; }
    FestivalCurrency GetCurrency(FestivalCurrencyType kind) const;
    std::int64_t SumValues() const;

    auto begin() const { return _amounts.begin(); }
    auto end() const { return _amounts.end(); }

    FestivalCurrencies Filter(const std::function<bool(const std::string&, std::int64_t)>& predicate) const;
    FestivalCurrency MissingCurrency(const FestivalCurrency& required) const;
    /// Only what is short, under `required`'s names and in its order.
    FestivalCurrencies MissingCurrencies(const FestivalCurrencies& required) const;
    /// Exactly the names of `caps`, each at most its cap.
    FestivalCurrencies Cap(const FestivalCurrencies& caps) const;
    /// The name moves to the end.
    FestivalCurrencies ReplaceValue(std::string_view name, std::int64_t value) const;
    FestivalCurrencies ReplaceValue(FestivalCurrencyType kind, std::int64_t value) const;
    FestivalCurrencies ReplaceValue(const FestivalCurrency& currency) const {
        return ReplaceValue(currency.Name(), currency.Amount());
    }
    static FestivalCurrencies Multiply(const FestivalCurrencies& set, Decimal factor,
                                       const std::function<std::int64_t(Decimal)>& roundingFunc);

    /// "{token:5,crate:3}".
    std::string ToString() const;

    KVB::StorageDictionary Serialize() override;

    friend bool operator==(const FestivalCurrencies& a, const FestivalCurrencies& b) {
        return a._amounts == b._amounts;
    }

    friend FestivalCurrencies operator-(const FestivalCurrencies& a);
    friend FestivalCurrencies operator+(const FestivalCurrencies& a, const FestivalCurrencies& b);
    friend FestivalCurrencies operator+(const FestivalCurrencies& a, const FestivalCurrency& c);
    friend FestivalCurrencies operator-(const FestivalCurrencies& a, const FestivalCurrencies& b);
    friend FestivalCurrencies operator-(const FestivalCurrencies& a, const FestivalCurrency& c);
    /// Truncated toward zero.
    friend FestivalCurrencies operator*(const FestivalCurrencies& a, Decimal m);
    friend FestivalCurrencies operator*(Decimal m, const FestivalCurrencies& a) { return a * m; }
    /// In single precision, truncated toward zero.
    friend FestivalCurrencies operator*(const FestivalCurrencies& a, float m);
    friend FestivalCurrencies operator*(float m, const FestivalCurrencies& a) { return a * m; }
    friend FestivalCurrencies operator*(const FestivalCurrencies& a, std::int64_t m);
    friend FestivalCurrencies operator*(std::int64_t m, const FestivalCurrencies& a) { return a * m; }
    /// Truncated toward zero; 0 throws `DivideByZeroError`.
    friend FestivalCurrencies operator/(const FestivalCurrencies& a, Decimal m);

private:
    /// The four kinds by their numbers.
    static std::span<const FestivalCurrencyType> WalletOrder();
    void SetValue(std::string_view name, std::int64_t amount) { _amounts.Set(name, amount); }
    template <class Amount>
    FestivalCurrencies Each(Amount amount) const;

    OrderedMap<std::string, std::int64_t> _amounts;
    std::optional<KVB::StorageDictionary> _storage;
};

} // namespace KVBFestivalSystem
