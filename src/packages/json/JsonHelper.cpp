/*
 * Looks up values in a decoded tree by path and converts them to the type asked for. Each getter
 * goes through `Find`, directly or by way of another getter, and `Find` walks from `_root` with
 * `MemberOf` and `ElementOf`. A step that finds nothing yields the shared null `Nothing`, on which
 * further steps also yield it, so the walk needs no early exit. A missing value and a stored null
 * therefore look the same.
 */
#include "packages/json/JsonHelper.h"

#include "base/text/Text.h"
#include "packages/json/JsonTool.h"

#include <charconv>

namespace Json {
namespace {

// Lives outside any function because references to it are returned.
const Save::Value Nothing;

/// Unlike the numbers of content files, these have no group separators, and a double may have an exponent.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Text::Trim(text);
    // `from_chars` takes no leading plus, so one is removed: "+5" gives 5. In "+-5" it stays,
    // which makes the text fail instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && stop == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<int> ToInt(const Save::Value& value) {
    using Limits = std::numeric_limits<int>;
    if (const double* number = value.If<double>();
        number && *number > Limits::min() - 1.0 && *number < Limits::max() + 1.0)
        return static_cast<int>(*number);
    const auto* text = value.If<std::string>();
    // A text must be a whole integer: "3.7" gives nothing, though the number 3.7 gives 3.
    return text ? Parse<int>(*text) : std::nullopt;
}

const Save::Value& MemberOf(const Save::Value& value, std::string_view name) {
    const auto* object = value.If<Save::DictionaryPtr>();
    const Save::Value* member = object ? (*object)->Find(name) : nullptr;
    return member ? *member : Nothing;
}

const Save::Value& ElementOf(const Save::Value& value, std::optional<int> index) {
    // Has to precede `As`, which throws for what is no list: a missing list is no error.
    if (value.IsNull() || !index)
        return Nothing;
    const Save::List& list = *value.As<Save::ListPtr>();
    if (*index < 0 || *index >= std::ssize(list))
        throw ArgumentError("The index does not lie within the list.");
    return list[static_cast<std::size_t>(*index)];
}

} // namespace

JsonHelper JsonHelper::FromText(std::string_view json) {
    return JsonHelper(JsonTool::Decode(json));
}

const Save::Value& JsonHelper::Find(std::string_view path) const {
    constexpr std::string_view Brackets = "[]";
    const Save::Value* value = &_root;
    for (const std::string_view part : Text::Split(path, '.')) {
        // For "campaigns[0]" the name is "campaigns", and the rest "0]" is cut to the index "0".
        const std::string_view name = part.substr(0, part.find_first_of(Brackets));
        // A part such as "[0]" has no name and indexes the current value itself.
        if (!name.empty())
            value = &MemberOf(*value, name);
        if (name.size() < part.size()) {
            const std::string_view rest = part.substr(name.size() + 1);
            value = &ElementOf(*value, Parse<int>(rest.substr(0, rest.find_first_of(Brackets))));
        }
    }
    return *value;
}

std::optional<JsonHelper> JsonHelper::GetObject(std::string_view path) const {
    const Save::Value& value = Find(path);
    // Accepts any value but null, so a list or a number can be wrapped as well.
    return value.IsNull() ? std::nullopt : std::optional(JsonHelper(value));
}

Save::ListPtr JsonHelper::GetArrayAsList(std::string_view path) const {
    const Save::Value& value = Find(path);
    return value.IsNull() ? nullptr : value.As<Save::ListPtr>();
}

int JsonHelper::GetArrayCount(std::string_view path) const {
    const Save::ListPtr list = GetArrayAsList(path);
    return list ? static_cast<int>(list->size()) : 0;
}

std::optional<std::vector<int>> JsonHelper::GetIntArray(std::string_view path) const {
    const Save::ListPtr list = GetArrayAsList(path);
    // A missing list gives nothing, while an empty one gives an empty vector.
    if (!list)
        return std::nullopt;
    std::vector<int> numbers;
    for (const Save::Value& element : *list)
        numbers.push_back(ToInt(element).value_or(0));
    return numbers;
}

std::string JsonHelper::GetString(std::string_view path, std::string defaultValue) const {
    const Save::Value& value = Find(path);
    if (const double* number = value.If<double>())
        return JsonTool::NumberText(*number);
    if (value.Is<std::string>())
        return value.As<std::string>();
    return defaultValue;
}

int JsonHelper::GetInt(std::string_view path, int defaultValue) const {
    return ToInt(Find(path)).value_or(defaultValue);
}

std::uint32_t JsonHelper::GetUInt(std::string_view path, std::uint32_t defaultValue) const {
    // The default passes through `int` and back unchanged: 4000000000 becomes -294967296 and then
    // 4000000000 again.
    return static_cast<std::uint32_t>(GetInt(path, static_cast<int>(defaultValue)));
}

double JsonHelper::GetDouble(std::string_view path, double defaultValue) const {
    const Save::Value& value = Find(path);
    if (const auto* text = value.If<std::string>())
        return Parse<double>(*text).value_or(defaultValue);
    return value.Is<double>() ? value.As<double>() : defaultValue;
}

bool JsonHelper::GetBool(std::string_view path, bool defaultValue) const {
    const Save::Value& value = Find(path);
    if (const auto* text = value.If<std::string>()) {
        const std::string word = Text::ToLowerAscii(Text::Trim(*text));
        // Case and surrounding blanks do not matter. A word that is neither, such as "yes", gives
        // the default.
        return word == "true" || (word != "false" && defaultValue);
    }
    return value.Is<bool>() ? value.As<bool>() : defaultValue;
}

} // namespace Json
