/*
 * Implements a bag of currency amounts as a flat list that is searched by name. SetValue keeps a
 * sorted bag sorted and free of repeats, and the public constructors, SortedCopy, FromPairs and
 * addition go through it. TryParse, FromEntries and FromStorage take entries in the order given,
 * so their bags may be unsorted. That matters for equality, which compares the lists in order
 * after dropping zero amounts.
 */
#include "game/economy/currencies/Currencies.h"

#include "base/Log.h"
#include "base/save/StorableRegistry.h"
#include "base/text/ParsingUtils.h"
#include "base/text/Text.h"

#include <algorithm>
#include <ranges>

namespace TALMOEngine {
namespace {

const Save::StorableRegistry::Entry<Currencies> registration("TALMOEngine.Currencies");

/// Alphabetical, and alike in every language, since the order decides whether two bags are equal.
bool ComesBefore(std::string_view a, std::string_view b) {
    const std::strong_ordering order = Text::ToLowerAscii(a) <=> Text::ToLowerAscii(b);
    // Names that differ only in case still need a fixed order, or equal bags could be sorted
    // differently. The greater one goes first, so "cash" comes before "Cash".
    return order != 0 ? order < 0 : a > b;
}

bool IsZero(const CurrencyValue& entry) {
    return entry.Value().IsZero();
}

} // namespace

template <class Function>
Currencies Currencies::WithAmounts(Function amountOf) const {
    // Keeps the entries, their names and their order, zero amounts included. The result is as
    // sorted as the source was, with no need to sort again.
    Currencies result;
    result._values.reserve(_values.size());
    for (const CurrencyValue& entry : _values)
        result._values.emplace_back(entry.Currency(), amountOf(entry));
    return result;
}

Currencies::Currencies(std::string_view currency, Decimal value) {
    // Only a view without data is refused; an empty name passes.
    if (currency.data() == nullptr)
        throw ArgumentError("Currency can't be null.");
    _values.emplace_back(currency, value);
}

// The entries are first gathered as given, then SortedCopy puts them in order and lets a later
// amount replace an earlier one.
Currencies::Currencies(std::initializer_list<CurrencyValue> entries) : Currencies(SortedCopy(FromEntries(entries))) {}

Currencies Currencies::SortedCopy(const Currencies& copyFrom) {
    Currencies bag;
    for (const CurrencyValue& entry : copyFrom)
        bag.SetValue(entry.Currency(), entry.Value());
    return bag;
}

Currencies Currencies::FromPairs(const Save::List& currencyValues) {
    if (currencyValues.size() % 2 != 0)
        throw ArgumentError("Expected an even number of arguments.");
    Currencies bag;
    for (std::size_t i = 0; i < currencyValues.size(); i += 2) {
        const auto* currency = currencyValues[i].If<std::string>();
        // The value must already be held as a Decimal; a number stored as another type is refused.
        // The messages count from 1, so the pair at i = 2 is arguments 3 and 4.
        const auto* value = currencyValues[i + 1].If<Decimal>();
        if (!currency)
            throw ArgumentError(fmt::format("Expected argument {} to be a string.", i + 1));
        if (!value)
            throw ArgumentError(fmt::format("Expected argument {} to be a decimal.", i + 2));
        bag.SetValue(*currency, *value);
    }
    return bag;
}

Currencies Currencies::FromEntries(std::vector<CurrencyValue> entries) {
    Currencies bag;
    bag._values = std::move(entries);
    return bag;
}

const Currencies& Currencies::Zero() {
    static const Currencies zero;
    return zero;
}

Currencies Currencies::NonNegative(const Currencies& bag) {
    return bag.WithAmounts([](const CurrencyValue& entry) { return std::max<Decimal>(entry.Value(), 0); });
}

std::optional<Currencies> Currencies::TryParse(std::string_view text) {
    const std::size_t open = text.find('{');
    const std::size_t close = text.find('}');
    // A missing opening brace is caught too: npos is the largest position, so close is then less
    // than open. The substr below needs close to come after open.
    if (close == std::string_view::npos || close < open) {
        Log::Error("Invalid Currencies format: {}", text);
        return std::nullopt;
    }
    Currencies bag;
    const std::string_view entries = Text::Trim(text.substr(open + 1, close - open - 1));
    if (entries.empty())
        return bag;
    for (const std::string_view entry : Text::Split(entries, ',')) {
        const std::vector<std::string_view> pieces = Text::Split(Text::Trim(entry), ':');
        if (pieces.size() != 2)
            Log::Error("Invalid CurrencyValue format: {}", entry);
        else if (const std::optional<Decimal> value = ParsingUtils::TryParseDecimal(pieces[1]))
            bag._values.emplace_back(pieces[0], *value);
        else
            Log::Error("Invalid CurrencyValue format: {} (Cannot parse decimal: {})", entry, pieces[1]);
    }
    return bag;
}

std::optional<Currencies> Currencies::Parse(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    const std::vector<std::string_view> pieces = Text::Split(text, ',');
    if (pieces.size() == 1)
        throw FormatError("currenciesFormat does not contains the correct separator.");
    if (pieces.size() != 2)
        throw FormatError("currenciesFormat contains the incorrect amount of parameters.");
    const std::optional<Decimal> value = ParsingUtils::TryParseDecimal(pieces[1]);
    if (!value)
        throw FormatError("currenciesFormat's second value could not be parsed to long.");
    return Currencies(pieces[0], *value);
}

const CurrencyValue* Currencies::GetCurrency(int index) const {
    return index >= 0 && index < KeyCount() ? &_values[static_cast<std::size_t>(index)] : nullptr;
}

Decimal Currencies::GetValue(std::string_view currency) const {
    static const Decimal nothing = 0.0_m;
    const CurrencyValue* entry = Find(currency);
    return entry ? entry->Value() : nothing;
}

Decimal Currencies::SumValues() const {
    Decimal sum;
    for (const CurrencyValue& entry : _values)
        sum += entry.Value();
    return sum;
}

bool Currencies::IsEmpty() const {
    return std::ranges::all_of(_values, IsZero);
}

Currencies Currencies::MissingCurrencies(const Currencies& cost) const {
    Currencies missing;
    // Follows the order of the cost and lists only what falls short. A balance of 100 cash against
    // a cost of 250 cash and 2 gold misses 150 cash and 2 gold.
    for (const CurrencyValue& entry : cost)
        if (const Decimal left = GetValue(entry.Currency()) - entry.Value(); left < 0)
            missing._values.emplace_back(entry.Currency(), -left);
    return missing;
}

Currencies Currencies::Cap(const Currencies& input, bool capUnknownWithZero) const {
    return input.WithAmounts([&](const CurrencyValue& entry) {
        // A limit of 0 or less counts as no limit. With a limit of 100 cash, an input of 150 cash
        // and 5 gold becomes 100 cash and either 5 gold or, with capUnknownWithZero, 0.
        if (const Decimal limit = GetValue(entry.Currency()); limit > 0)
            return std::min(entry.Value(), limit);
        return capUnknownWithZero ? 0 : entry.Value();
    });
}

Currencies Currencies::Round(RoundingMethod method, int precision) const {
    return WithAmounts([=](const CurrencyValue& entry) { return entry.Round(method, precision).Value(); });
}

std::string Currencies::ToString(const Text::NumberFormat& culture) const {
    const auto text = [&](const CurrencyValue& entry) { return entry.ToString(culture); };
    return '{' + Text::Join(_values | std::views::transform(text), ",") + '}';
}

void Currencies::FromStorage(const Save::DictionaryPtr& state) {
    // The old amounts go even when there is no state, so loading null leaves an empty bag.
    _values.clear();
    if (state)
        for (const auto& [currency, value] : *state)
            _values.emplace_back(currency, value.As<Decimal>());
}

Save::DictionaryPtr Currencies::ToStorage() const {
    Save::DictionaryPtr state = Save::NewDictionary();
    state->Reserve(_values.size());
    for (const CurrencyValue& entry : _values)
        state->Set(entry.Currency(), entry.Value());
    return state;
}

bool Currencies::IsEqualTo(const IStorable& other) const {
    const auto* bag = dynamic_cast<const Currencies*>(&other);
    return bag && *this == *bag;
}

Currencies Currencies::operator-() const {
    return WithAmounts([](const CurrencyValue& entry) { return -entry.Value(); });
}

Currencies& Currencies::operator+=(const Currencies& other) {
    // A currency that this bag lacks is inserted at its sorted place. An amount that comes to zero
    // stays as an entry until a comparison drops it.
    for (const CurrencyValue& entry : other)
        SetValue(entry.Currency(), GetValue(entry.Currency()) + entry.Value());
    return *this;
}

Currencies Currencies::operator*(Decimal factor) const {
    return WithAmounts([=](const CurrencyValue& entry) { return entry.Value() * factor; });
}

Currencies Currencies::operator/(Decimal divisor) const {
    return WithAmounts([=](const CurrencyValue& entry) { return entry.Value() / divisor; });
}

bool operator==(const Currencies& a, const Currencies& b) {
    if (&a == &b)
        return true;
    // This changes the bags although they are const, and invalidates iterators and pointers from
    // GetCurrency. Without it a bag with 0 cash and 5 gold would differ from one with 5 gold
    // alone. A bag compared with itself returns earlier and keeps its zeros.
    std::erase_if(a._values, IsZero);
    std::erase_if(b._values, IsZero);
    return a._values == b._values;
}

const CurrencyValue* Currencies::Find(std::string_view currency) const {
    const auto found = std::ranges::find(_values, currency, &CurrencyValue::Currency);
    return found == _values.end() ? nullptr : &*found;
}

// Replaces the amount in place, or inserts before the first entry that should follow: gold put
// into a bag of cash and XP lands between them. The result is sorted only if the bag was sorted
// before. A value of zero is stored like any other.
void Currencies::SetValue(std::string_view currency, Decimal value) {
    const auto found = std::ranges::find(_values, currency, &CurrencyValue::Currency);
    const auto comesAfter = [&](const CurrencyValue& entry) { return ComesBefore(currency, entry.Currency()); };
    if (found != _values.end())
        *found = {currency, value};
    else
        _values.emplace(std::ranges::find_if(_values, comesAfter), currency, value);
}

} // namespace TALMOEngine
