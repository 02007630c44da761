/*
 * Handles a single named amount: parsing, conversion to a set or an enum kind, storage and
 * arithmetic. The name is plain text and may match no kind; that only comes to light in
 * CurrencyType, which throws. Addition and subtraction insist on equal names, while scaling keeps
 * the name and truncates the amount.
 */
#include "game/festival/currencies/FestivalCurrency.h"

#include "base/Enum.h"
#include "base/Errors.h"
#include "base/Hash.h"
#include "base/text/Text.h"
#include "framework/utilities/ExtensionMethods.h"
#include "game/festival/currencies/FestivalCurrencies.h"

#include <cmath>

namespace KVBFestivalSystem {
namespace {

constexpr char Separator = ',';

// Called before adding or subtracting, so amounts of different currencies are never mixed under
// the left one's name.
void RequireMatchingNames(const FestivalCurrency& a, const FestivalCurrency& b) {
    if (!a.IsMatchingName(b))
        throw ArgumentError("Left Currency's name doesn't match right currency's name.");
}

// Drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2; the float overload does the
// same.
std::int64_t Truncated(Decimal value) {
    return value.Truncate().ToInt64();
}

std::int64_t Truncated(float value) {
    return static_cast<std::int64_t>(std::trunc(value));
}

} // namespace

FestivalCurrency::FestivalCurrency(FestivalCurrencyType kind, std::int64_t amount)
    : FestivalCurrency(EnumExtentions::ToCurrencyName(kind), amount) {}

// Missing entries fall back to "unknown" and 0. Members are initialized in the order the class
// declares them, so _storage has to come after the two that are read from the parameter before it
// is moved.
FestivalCurrency::FestivalCurrency(KVB::StorageDictionary storage)
    : _name(storage.Get(NameKey, "unknown")), _amount(storage.Get(AmountKey, std::int64_t{0})),
      _storage(std::move(storage)) {}

// Empty text means no currency and is not an error. Otherwise exactly one name and one amount are
// needed: "token,5" parses, "token,5,crate" throws. The name is taken as written, without
// trimming.
std::optional<FestivalCurrency> FestivalCurrency::Parse(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    if (text.find(Separator) == std::string_view::npos)
        throw FormatError("currenciesFormat does not contains the correct separator.");
    const std::vector<std::string_view> pieces = Text::Split(text, Separator);
    if (pieces.size() != 2)
        throw FormatError("currenciesFormat contains the incorrect amount of parameters.");
    const std::optional<std::int64_t> amount = ParsingUtils::TryParseLong(pieces[1]);
    if (!amount)
        throw FormatError("currenciesFormat's second value could not be parsed to long.");
    return FestivalCurrency(std::string(pieces[0]), *amount);
}

// Returns true for empty text as well, with no currency set, so callers must also test the
// optional before they use it.
bool FestivalCurrency::TryParse(std::string_view text, std::optional<FestivalCurrency>& currency) {
    try {
        currency = Parse(text);
        return true;
    } catch (const FormatError&) {
        currency.reset();
        return false;
    }
}

bool FestivalCurrency::IsMatchingName(KVBFestivalSystem::FestivalCurrencyType kind) const {
    return IsMatchingName(EnumExtentions::ToCurrencyName(kind));
}

FestivalCurrencies FestivalCurrency::ToCurrencies() const {
    // Keeps an amount of 0 as an entry, so the set still contains the name.
    return {_name, _amount};
}

KVBFestivalSystem::FestivalCurrencyType FestivalCurrency::CurrencyType() const {
    // Stored names start in lower case and enum members in upper case, so "token" becomes "Token"
    // before the comparison. The fallback name "unknown" matches no kind and throws.
    const std::string name = WEXA::ExtensionMethods::ToFirstUpper(_name);
    for (const auto kind : {FestivalCurrencyType::Crate, FestivalCurrencyType::Citizen, FestivalCurrencyType::Battery,
                            FestivalCurrencyType::Token})
        if (Enum::NameOf(kind) == name)
            return kind;
    throw ArgumentError(fmt::format("Requested value '{}' was not found.", _name));
}

std::string FestivalCurrency::ToString() const {
    // Doubled braces print as single ones, which gives "{token:5}".
    return fmt::format("{{{}:{}}}", _name, _amount);
}

std::size_t FestivalCurrency::Hash() const {
    // Equal name and amount give an equal hash, but different currencies can share one, so a match
    // still needs a full comparison.
    return std::hash<std::string>()(_name) + std::hash<std::int64_t>()(_amount);
}

KVB::StorageDictionary FestivalCurrency::Serialize() {
    // A currency that was not restored gets its storage on the first call; a restored one writes
    // back into what it was read from.
    if (!_storage)
        _storage.emplace();
    _storage->Set(NameKey, _name);
    _storage->Set(AmountKey, _amount);
    return *_storage;
}

FestivalCurrency operator+(const FestivalCurrency& a, const FestivalCurrency& b) {
    RequireMatchingNames(a, b);
    return {a._name, a._amount + b._amount};
}

FestivalCurrency operator-(const FestivalCurrency& a, const FestivalCurrency& b) {
    RequireMatchingNames(a, b);
    // May go below zero: 3 minus 5 gives -2.
    return {a._name, a._amount - b._amount};
}

FestivalCurrency operator*(const FestivalCurrency& c, Decimal n) {
    return {c._name, Truncated(Decimal(c._amount) * n)};
}

FestivalCurrency operator*(const FestivalCurrency& c, float n) {
    return {c._name, Truncated(static_cast<float>(c._amount) * n)};
}

FestivalCurrency operator/(const FestivalCurrency& c, Decimal n) {
    // Tested here so that the caller gets this message for a zero divisor; 7 divided by 2 gives 3.
    if (n.IsZero())
        throw DivideByZeroError("Attempted to divide by zero.");
    return {c._name, Truncated(Decimal(c._amount) / n)};
}

FestivalCurrency operator/(const FestivalCurrency& c, float n) {
    return {c._name, Truncated(static_cast<float>(c._amount) / n)};
}

} // namespace KVBFestivalSystem
