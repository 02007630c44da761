/*
 * Does arithmetic, comparison, parsing and storage on sets of amounts kept in an ordered map from
 * name to amount. Operations build a new set, mostly through Each, Filter or SetValue, and leave
 * their operands alone. Kinds are turned into names by NameOf first, so a lookup by kind and one
 * by name reach the same entry. A missing name reads as 0, which lets sets with different names be
 * added, subtracted and compared without special cases.
 */
#include "game/festival/currencies/FestivalCurrencies.h"

#include "base/Enum.h"
#include "base/Errors.h"
#include "base/text/Text.h"

#include <cmath>

namespace KVBFestivalSystem {
namespace {

constexpr char Separator = ',';

std::string NameOf(FestivalCurrencyType kind) {
    return EnumExtentions::ToCurrencyName(kind);
}

} // namespace

// Applies a function to each amount and keeps the names and their order, even where the result is
// 0. Only amounts are carried over, not _storage, so Each with std::identity gives a copy that is
// detached from the storage of its source.
template <class Amount>
FestivalCurrencies FestivalCurrencies::Each(Amount amount) const {
    FestivalCurrencies result;
    for (const auto& [name, value] : _amounts)
        result.SetValue(name, amount(value));
    return result;
}

FestivalCurrencies::FestivalCurrencies(std::span<const FestivalCurrency> currencies) {
    // GetValue gives 0 for a name not yet seen, so token 5, crate 1, token 3 becomes token 8,
    // crate 1, with token still first.
    for (const FestivalCurrency& currency : currencies)
        SetValue(currency.Name(), GetValue(currency.Name()) + currency.Amount());
}

FestivalCurrencies::FestivalCurrencies(FestivalCurrencyType kind, std::int64_t amount)
    : FestivalCurrencies(NameOf(kind), amount) {}

FestivalCurrencies::FestivalCurrencies(std::string name, std::int64_t amount) {
    SetValue(name, amount);
}

// The storage is kept as well as read, so Serialize replaces only the amounts and leaves other
// entries in it.
FestivalCurrencies::FestivalCurrencies(KVB::StorageDictionary storage) : _storage(storage) {
    for (const auto& [name, amount] : storage.GetDictionary<std::int64_t>(CurrenciesKey))
        SetValue(name, amount);
}

// Unlike the constructor from a span, a repeated kind does not add up: the later non-zero amount
// replaces the earlier one.
FestivalCurrencies FestivalCurrencies::FromArguments(std::vector<Argument> arguments) {
    if (arguments.size() % 2 != 0)
        throw ArgumentError("Require an even number of arguments (string/value).");
    FestivalCurrencies set;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        // Messages count arguments from 1, so for the second pair, where i is 2, the kind is
        // argument 3 and the amount argument 4.
        const std::size_t position = i + 1;
        std::optional<FestivalCurrencyType> kind;
        if (const auto* member = std::get_if<FestivalCurrencyType>(&arguments[i])) {
            kind = *member;
        } else if (const auto* name = std::get_if<std::string>(&arguments[i])) {
            // Text has to equal the enum member's name, while the entry is stored under the name
            // that NameOf gives.
            for (const auto candidate : WalletOrder())
                if (Enum::NameOf(candidate) == *name)
                    kind = candidate;
            if (!kind)
                throw ArgumentError(
                    fmt::format("Expected argument {} to be a string matching a CurrencyType.", position));
        } else {
            throw ArgumentError(fmt::format("Expected argument {} to be a string or CurrencyType.", position));
        }
        // Only the std::int64_t alternative is accepted; an int or double is held as its own type
        // in the variant and is refused, even if its value would fit.
        const auto* amount = std::get_if<std::int64_t>(&arguments[i + 1]);
        if (!amount)
            throw ArgumentError(fmt::format("Expected argument {} to be a long.", position + 1));
        if (*amount != 0)
            set.SetValue(NameOf(*kind), *amount);
    }
    return set;
}

std::span<const FestivalCurrencyType> FestivalCurrencies::WalletOrder() {
    // Static, so the returned span still points to live data after the call.
    static constexpr std::array Kinds = {FestivalCurrencyType::Crate, FestivalCurrencyType::Citizen,
                                         FestivalCurrencyType::Battery, FestivalCurrencyType::Token};
    return Kinds;
}

// Splits into alternating names and amounts: "token,5,crate,3" gives four pieces and two entries,
// while "token,5,crate" gives three and throws. Names are trimmed but not checked against the
// known kinds, and a repeated name keeps its last amount.
FestivalCurrencies FestivalCurrencies::Parse(std::string_view text) {
    FestivalCurrencies set;
    if (text.empty())
        return set;
    if (text.find(Separator) == std::string_view::npos)
        throw FormatError("currenciesFormat does not contains the correct separator.");
    const std::vector<std::string_view> pieces = Text::Split(text, Separator);
    if (pieces.size() % 2 != 0)
        throw FormatError("currenciesFormat does not contains an event amount of entries.");
    for (std::size_t i = 0; i < pieces.size(); i += 2) {
        const std::optional<std::int64_t> amount = ParsingUtils::TryParseLong(pieces[i + 1]);
        if (!amount)
            throw FormatError("the second value of an entry could not be parsed to long.");
        set.SetValue(Text::Trim(pieces[i]), *amount);
    }
    return set;
}

// Empty text succeeds with an empty set. Only FormatError counts as a failed parse, and it clears
// the output so no earlier value remains; other exceptions pass through.
bool FestivalCurrencies::TryParse(std::string_view text, std::optional<FestivalCurrencies>& currencies) {
    try {
        currencies = Parse(text);
        return true;
    } catch (const FormatError&) {
        currencies.reset();
        return false;
    }
}

std::int64_t FestivalCurrencies::GetValue(std::string_view name) const {
    const std::int64_t* amount = _amounts.Find(name);
    return amount ? *amount : 0;
}

std::int64_t FestivalCurrencies::GetValue(FestivalCurrencyType kind) const {
    return GetValue(NameOf(kind));
}

bool FestivalCurrencies::Contains(FestivalCurrencyType kind) const {
    return Contains(NameOf(kind));
}

bool FestivalCurrencies::ContainsOnly(std::span<const std::string> names) const {
    // A set without names passes for every list, whereas the overloads for a single currency need
    // exactly one name.
    return std::ranges::all_of(_amounts, [&](const auto& entry) { return std::ranges::count(names, entry.first) > 0; });
}

bool FestivalCurrencies::ContainsOnly(FestivalCurrencyType kind) const {
    return ContainsOnly(NameOf(kind));
}

bool FestivalCurrencies::IsEmpty() const {
    // Amounts are tested one by one because a sum could cancel out: token 5 and crate -5 add up to
    // 0 but are not empty. A set without names is empty too.
    return std::ranges::all_of(_amounts, [](const auto& entry) { return entry.second == 0; });
}

// Only the chosen names are looked at. With token 5, crate 3 here and token 5 in `other`, the
// result is false, since crate is not among the names of `other`; passing this set as `compare`
// makes it true.
bool FestivalCurrencies::HasChanged(const FestivalCurrencies& other, const FestivalCurrencies* compare) const {
    const FestivalCurrencies& names = compare ? *compare : other;
    return std::ranges::any_of(names, [&](const auto& entry) { return HasChanged(other, entry.first); });
}

// The index must lie from 0 to KeyCount() - 1, as nothing checks it. The reference points into
// this set, so it must not outlive it.
const std::string& FestivalCurrencies::GetKey(int index) const {
    return std::next(_amounts.begin(), index)->first;
}

FestivalCurrency FestivalCurrencies::GetCurrency(int index) const {
    const auto& [name, amount] = *std::next(_amounts.begin(), index);
    return {name, amount};
}

FestivalCurrency FestivalCurrencies::GetCurrency(FestivalCurrencyType kind) const {
    return GetCurrency(NameOf(kind));
}

std::int64_t FestivalCurrencies::SumValues() const {
    std::int64_t sum = 0;
    for (const auto& [name, amount] : _amounts)
        sum += amount;
    return sum;
}

FestivalCurrencies
FestivalCurrencies::Filter(const std::function<bool(const std::string&, std::int64_t)>& predicate) const {
    FestivalCurrencies result;
    for (const auto& [name, amount] : _amounts)
        if (predicate(name, amount))
            result.SetValue(name, amount);
    return result;
}

FestivalCurrency FestivalCurrencies::MissingCurrency(const FestivalCurrency& required) const {
    // A surplus counts as nothing missing: 10 required and 4 held gives 6, but 12 held gives 0,
    // not -2.
    return {required.Name(), std::max<std::int64_t>(required.Amount() - GetValue(required.Name()), 0)};
}

FestivalCurrencies FestivalCurrencies::MissingCurrencies(const FestivalCurrencies& required) const {
    FestivalCurrencies missing;
    // Names that are covered are left out instead of set to 0, so a result without names means
    // nothing is short. Holding token 7, crate 1 against token 5, crate 3 gives just crate 2.
    for (const auto& [name, amount] : required)
        if (const std::int64_t held = GetValue(name); held < amount)
            missing.SetValue(name, amount - held);
    return missing;
}

FestivalCurrencies FestivalCurrencies::Cap(const FestivalCurrencies& caps) const {
    FestivalCurrencies capped;
    // Walks the caps, not the amounts: token 9, battery 2 under caps of token 5, crate 3 gives
    // token 5, crate 0, and battery is dropped.
    for (const auto& [name, cap] : caps)
        capped.SetValue(name, std::min(GetValue(name), cap));
    return capped;
}

FestivalCurrencies FestivalCurrencies::ReplaceValue(std::string_view name, std::int64_t value) const {
    // Setting an existing name would keep its place, so it is filtered out first: replacing token
    // with 1 in token 5, crate 3 gives crate 3, token 1.
    FestivalCurrencies result = Filter([&](const std::string& other, std::int64_t) { return other != name; });
    result.SetValue(name, value);
    return result;
}

FestivalCurrencies FestivalCurrencies::ReplaceValue(FestivalCurrencyType kind, std::int64_t value) const {
    return ReplaceValue(NameOf(kind), value);
}

FestivalCurrencies FestivalCurrencies::Multiply(const FestivalCurrencies& set, Decimal factor,
                                                const std::function<std::int64_t(Decimal)>& roundingFunc) {
    // The caller decides the rounding here, whereas the operators truncate.
    return set.Each([&](std::int64_t amount) { return roundingFunc(Decimal(amount) * factor); });
}

std::string FestivalCurrencies::ToString() const {
    std::string text = "{";
    for (const auto& [name, amount] : _amounts)
        text += fmt::format("{}{}:{}", text.size() > 1 ? "," : "", name, amount);
    return text + "}";
}

KVB::StorageDictionary FestivalCurrencies::Serialize() {
    if (!_storage)
        _storage.emplace();
    _storage->Set(CurrenciesKey, _amounts);
    return *_storage;
}

FestivalCurrencies operator-(const FestivalCurrencies& a) {
    return a.Each([](std::int64_t amount) { return -amount; });
}

FestivalCurrencies operator+(const FestivalCurrencies& a, const FestivalCurrencies& b) {
    // Names of `a` come first and new ones from `b` follow: token 5 plus crate 3, token 1 gives
    // token 6, crate 3.
    FestivalCurrencies sum = a.Each(std::identity());
    for (const auto& [name, amount] : b)
        sum.SetValue(name, sum.GetValue(name) + amount);
    return sum;
}

FestivalCurrencies operator+(const FestivalCurrencies& a, const FestivalCurrency& c) {
    return a + c.ToCurrencies();
}

FestivalCurrencies operator-(const FestivalCurrencies& a, const FestivalCurrencies& b) {
    FestivalCurrencies difference = a.Each(std::identity());
    for (const auto& [name, amount] : b)
        difference.SetValue(name, difference.GetValue(name) - amount);
    return difference;
}

FestivalCurrencies operator-(const FestivalCurrencies& a, const FestivalCurrency& c) {
    return a - c.ToCurrencies();
}

FestivalCurrencies operator*(const FestivalCurrencies& a, Decimal m) {
    // Each amount is truncated separately: 5 times 0.5 gives 2, and -5 times 0.5 gives -2.
    return a.Each([&](std::int64_t amount) { return (Decimal(amount) * m).Truncate().ToInt64(); });
}

FestivalCurrencies operator*(const FestivalCurrencies& a, float m) {
    return a.Each(
        [&](std::int64_t amount) { return static_cast<std::int64_t>(std::trunc(static_cast<float>(amount) * m)); });
}

FestivalCurrencies operator*(const FestivalCurrencies& a, std::int64_t m) {
    return a.Each([&](std::int64_t amount) { return amount * m; });
}

FestivalCurrencies operator/(const FestivalCurrencies& a, Decimal m) {
    // Checked before any amount is touched, so even a set without names throws.
    if (m.IsZero())
        throw DivideByZeroError("Attempted to divide by zero.");
    return a.Each([&](std::int64_t amount) { return (Decimal(amount) / m).Truncate().ToInt64(); });
}

} // namespace KVBFestivalSystem
