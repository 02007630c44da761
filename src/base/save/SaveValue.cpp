#include "base/save/SaveValue.h"

#include "base/text/Format.h"
#include "base/text/ParsingUtils.h"
#include "base/text/Text.h"
#include "base/text/Utf8.h"

#include <fmt/format.h>

namespace Save {
namespace {

// To the language `char16_t` is arithmetic, but here it is a character and must not pass for a
// number.
template <class T>
concept Number = (std::is_arithmetic_v<T> && !std::same_as<T, char16_t>) || std::same_as<T, Decimal>;

} // namespace

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::ToBoolean() const {
    const auto* text = If<std::string>();
    if (!text)
        return ToDouble() != 0;
    // Case and surrounding blanks are ignored, but a text is not tried as a number: "1" throws.
    const std::string word = Text::ToLowerAscii(Text::Trim(*text));
    if (word != "true" && word != "false")
        throw FormatError("String was not recognized as a valid Boolean.");
    return word == "true";
}

std::int64_t Value::ToInt64() const {
    if (Is<std::string>())
        return ParsingUtils::ParseLong(As<std::string>());
    // A detour through Decimal would round a floating number to its significant digits first.
    if (Is<float>() || Is<double>())
        return ParsingUtils::ParseLong(fmt::format("{:.0f}", ToDouble()));
    // Rounding comes before the conversion, with halves going to even: 2.5 becomes 2 and 3.5
    // becomes 4.
    return ToDecimal().Round().ToInt64();
}

double Value::ToDouble() const {
    // Floating kinds are returned directly, which spares them the rounding of a trip through
    // `Decimal`.
    if (Is<float>() || Is<double>())
        return Is<float>() ? As<float>() : As<double>();
    return Is<std::string>() ? ParsingUtils::ParseDouble(As<std::string>()) : ToDecimal().ToDouble();
}

Decimal Value::ToDecimal() const {
    return std::visit(
        [this]<class T>(const T& value) -> Decimal {
            if constexpr (std::same_as<T, std::monostate>)
                return 0;
            else if constexpr (std::same_as<T, bool>)
                return value ? 1 : 0;
            else if constexpr (Number<T>)
                return Decimal(value);
            else if constexpr (std::same_as<T, std::string>)
                return ParsingUtils::ParseDecimal(value);
            else
                ThrowNotA("a number");
        },
        _value);
}

std::string Value::ToString() const {
    return std::visit(
        [this]<class T>(const T& value) -> std::string {
            if constexpr (std::same_as<T, char16_t>)
                return Utf8::Encode(std::u32string(1, value));
            else if constexpr (Simple<T>)
                return Text::ToString(value);
            else
                return IsNull() ? "" : std::string(KindName());
        },
        _value);
}

void Value::ThrowNotA(std::string_view kind) const {
    throw InvalidCastError(fmt::format("Unable to cast {} to {}.", KindName(), kind));
}

// The names must stand in the order of `Variant`, because the index of the kind picks them.
std::string_view Value::KindName(std::size_t index) {
    static constexpr std::array<std::string_view, std::variant_size_v<Variant>> Names{
        "null", "Boolean", "SByte",  "Byte",    "Int16",  "UInt16",     "Int32", "UInt32", "Int64",   "UInt64",
        "Char", "Single",  "Double", "Decimal", "String", "Dictionary", "List",  "Array",  "Storable"};
    return Names.at(index);
}

bool operator==(const Value& a, const Value& b) {
    // Two storables are compared by the left one's own rule. Otherwise the variants are compared:
    // different kinds are unequal, and node pointers are equal only for the same node.
    if (a.Is<StorablePtr>() && b.Is<StorablePtr>())
        return a.As<StorablePtr>()->IsEqualTo(*b.As<StorablePtr>());
    return a._value == b._value;
}

// Without entries this gives an empty dictionary, not a null pointer.
DictionaryPtr NewDictionary(std::initializer_list<Dictionary::value_type> entries) {
    return std::make_shared<Dictionary>(entries);
}

ListPtr NewList(std::initializer_list<Value> items) {
    return std::make_shared<List>(items);
}

} // namespace Save
