/*
 * Writes a tree of values as JSON text by recursion. `Encode` calls `Write`, which handles plain
 * values itself and passes containers to `WriteAll`, which calls `Write` for each item one level
 * deeper. All append to one string, and a false from any level stops the work. The string may then
 * be half written, so `Encode` drops it.
 */
#include "base/text/Utf8.h"
#include "packages/json/JsonTool.h"

#include <fmt/format.h>

#include <cmath>

namespace Json::JsonTool {
namespace {

void WriteString(std::string& json, std::string_view text) {
    constexpr std::u32string_view Escaped = U"\b\t\n\f\r\"\\";
    // Paired by position with `Escaped`: the tab at index 1 becomes `\t`.
    constexpr std::string_view Letters = "btnfr\"\\";
    const auto writeUnit = [&](char32_t unit) { json += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(unit)); };

    json += '"';
    for (const char32_t character : Utf8::Decode(text)) {
        // Comes before the printable range, which also contains the quote and the backslash.
        if (const std::size_t escape = Escaped.find(character); escape != std::u32string_view::npos) {
            json += {'\\', Letters[escape]};
        } else if (character >= U' ' && character <= U'~') {
            json += static_cast<char>(character);
        } else if (character < 0x10000) {
            writeUnit(character);
        } else {
            // Beyond 16 bits a character needs two units: 0x1F600 less 0x10000 is 0xF600, whose
            // upper bits 0x3D give D83D, and the lower ten bits, 0x200, give DE00.
            writeUnit(0xD800 + ((character - 0x10000) >> 10));
            writeUnit(0xDC00 + (character & 0x3FF));
        }
    }
    json += '"';
}

// Declared ahead because the overload for members calls it before its definition.
bool Write(std::string& json, const Save::Value& value, int depth);

bool Write(std::string& json, const Save::Dictionary::value_type& member, int depth) {
    WriteString(json, member.first);
    json += ':';
    // The depth is passed on unchanged, as `WriteAll` has already counted the level.
    return Write(json, member.second, depth);
}

bool WriteAll(std::string& json, const auto& items, std::string_view brackets, int depth) {
    json += brackets.front();
    std::string_view separator;
    for (const auto& item : items) {
        // Empty before the first item and ", " from then on.
        json += std::exchange(separator, ", ");
        if (!Write(json, item, depth + 1))
            return false;
    }
    json += brackets.back();
    return true;
}

bool Write(std::string& json, const Save::Value& value, int depth) {
    // The same limit as in decoding: depth 128 passes, 129 does not.
    if (depth > MaxDepth || value.Is<Save::StorablePtr>())
        return false;
    if (const auto* dictionary = value.If<Save::DictionaryPtr>())
        return WriteAll(json, **dictionary, "{}", depth);
    if (const auto* list = value.If<Save::ListPtr>())
        return WriteAll(json, **list, "[]", depth);
    if (const auto* array = value.If<Save::ArrayPtr>())
        return WriteAll(json, **array, "[]", depth);
    if (value.Is<char16_t>())
        value.ThrowNotA(Save::Value::KindNameOf<double>());

    if (const auto* text = value.If<std::string>())
        WriteString(json, *text);
    else if (const bool* flag = value.If<bool>())
        json += *flag ? "true" : "false";
    else if (value.IsNull())
        json += "null";
    else if (const double number = value.ToDouble(); std::isfinite(number))
        json += NumberText(number);
    else
        return false;
    return true;
}

} // namespace

std::optional<std::string> Encode(const Save::Value& value) {
    std::string json;
    return Write(json, value, 0) ? std::optional(std::move(json)) : std::nullopt;
}

std::string NumberText(double number) {
    // The comparison also holds for negative zero, which would otherwise print as "-0". Fifteen
    // digits hide binary rounding: 0.1 + 0.2 gives "0.3". Large values use an exponent, so 1e20
    // gives "1E+20".
    return number == 0 ? "0" : fmt::format("{:.15G}", number);
}

} // namespace Json::JsonTool
