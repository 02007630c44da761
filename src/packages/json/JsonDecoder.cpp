/*
 * Parses JSON text into a tree of values by recursive descent. `Decode` starts a `Decoder`, whose
 * `ReadValue` picks a reader by the next character; objects and arrays call it again one level
 * deeper. All of them consume the same view, `_rest`, so the order of the calls is the position in
 * the text. An empty optional from any reader travels up and ends the whole decoding.
 */
#include "base/text/Text.h"
#include "base/text/Utf8.h"
#include "packages/json/JsonTool.h"

#include <charconv>

namespace Json::JsonTool {
namespace {

constexpr std::string_view Blanks = " \t\n\r";

/// Whether the whole text is one number.
template <class Number, class... Options>
bool ParseWhole(std::string_view text, Number& number, Options... options) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, options...);
    // `from_chars` stops at the first character that it cannot use, so "12-3" would pass as 12
    // without the second test. A number out of range fails by the first.
    return error == std::errc() && stop == end;
}

/// Each step takes what it reads off the front of the text, and gives nothing when the text is not valid.
class Decoder {
public:
    explicit Decoder(std::string_view json) : _rest(json) {}

    std::optional<Save::Value> ReadValue(int depth) {
        SkipBlanks();
        // The outermost value has depth 0, so one at depth 128 is still read and one at 129 fails.
        if (_rest.empty() || depth > MaxDepth)
            return std::nullopt;
        if (_rest.front() == '-' || Text::IsAsciiDigit(_rest.front()))
            return ReadNumber();
        if (_rest.front() == '"')
            return ReadString();
        if (Take("{"))
            return ReadObject(depth);
        if (Take("["))
            return ReadArray(depth);
        if (Take("true"))
            return Save::Value(true);
        if (Take("false"))
            return Save::Value(false);
        // The inner `Save::Value()` is a null that was read, while `nullopt` means invalid text.
        return Take("null") ? std::optional(Save::Value()) : std::nullopt;
    }

private:
    // When only blanks are left, the search gives `npos`, and the minimum turns that into removing
    // everything.
    void SkipBlanks() { _rest.remove_prefix(std::min(_rest.find_first_not_of(Blanks), _rest.size())); }

    bool Take(std::string_view token) {
        SkipBlanks();
        const bool isThere = _rest.starts_with(token);
        _rest.remove_prefix(isThere ? token.size() : 0);
        return isThere;
    }

    // Any run of commas is skipped before the bracket is tried, so "[1,,2 3,]" gives three
    // elements.
    bool TakeEnd(std::string_view bracket) {
        while (Take(",")) {
        }
        return Take(bracket);
    }

    std::optional<Save::Value> ReadObject(int depth) {
        Save::DictionaryPtr object = Save::NewDictionary();
        while (!TakeEnd("}")) {
            const std::optional<std::string> name = ReadString();
            // Text that ends early stops the loop here, since reading from an empty rest gives
            // nothing.
            std::optional<Save::Value> value = name && Take(":") ? ReadValue(depth + 1) : std::nullopt;
            if (!value)
                return std::nullopt;
            object->Set(*name, std::move(*value));
        }
        return object;
    }

    std::optional<Save::Value> ReadArray(int depth) {
        Save::ListPtr list = Save::NewList();
        while (!TakeEnd("]")) {
            std::optional<Save::Value> value = ReadValue(depth + 1);
            if (!value)
                return std::nullopt;
            list->push_back(std::move(*value));
        }
        return list;
    }

    std::optional<double> ReadNumber() {
        // Takes every character that could belong to a number and leaves the judgement to
        // `ParseWhole`.
        std::string_view run = _rest.substr(0, _rest.find_first_not_of("0123456789+-.eE"));
        _rest.remove_prefix(run.size());
        // A sign may also follow the digits: "5-" is cut to "5" and gives -5, and "5+" gives 5.
        // With a minus in front the trailing one stays, so "-5-" fails.
        const bool hasTrailingSign = !run.starts_with('-') && (run.ends_with('-') || run.ends_with('+'));
        const double sign = hasTrailingSign && run.ends_with('-') ? -1 : 1;
        run.remove_suffix(hasTrailingSign ? 1 : 0);
        double number = 0;
        return ParseWhole(run, number) ? std::optional(sign * number) : std::nullopt;
    }

    /// Takes the first character for the opening quote, whatever it is.
    std::optional<std::string> ReadString() {
        if (!_rest.empty())
            Utf8::Take(_rest);
        std::string text;
        while (!_rest.empty()) {
            const char32_t character = Utf8::Take(_rest);
            if (character == U'"')
                return text;
            if (character != U'\\')
                Utf8::Append(text, character);
            else if (_rest.empty() || !ReadEscape(text))
                break;
        }
        return std::nullopt;
    }

    bool ReadEscape(std::string& text) {
        // The two strings are paired by position and must change together. The letter `u` is left
        // out, as it is handled below.
        constexpr std::u32string_view Letters = U"\"\\/bfnrt";
        constexpr std::string_view Meanings = "\"\\/\b\f\n\r\t";
        const char32_t letter = Utf8::Take(_rest);
        if (const std::size_t known = Letters.find(letter); known != std::u32string_view::npos)
            text += Meanings[known];
        // An unknown letter is dropped with its backslash: "\q" adds nothing.
        if (letter != U'u')
            return true;

        const std::optional<char32_t> unit = PeekUnit(0);
        if (!unit)
            return false;
        // Safe to remove only after `PeekUnit` has found four characters there.
        _rest.remove_prefix(4);
        Utf8::Append(text, *unit >= 0xD800 && *unit < 0xE000 ? CompleteSurrogate(*unit) : *unit);
        return true;
    }

    char32_t CompleteSurrogate(char32_t high) {
        const char32_t low = _rest.starts_with("\\u") ? PeekUnit(2).value_or(0) : 0;
        // A lone half becomes the replacement character. Whatever follows it is not consumed and
        // is read on its own.
        if (high >= 0xDC00 || low < 0xDC00 || low >= 0xE000)
            return Utf8::Replacement;
        _rest.remove_prefix(6);
        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
    }

    /// Four hexadecimal digits.
    std::optional<char32_t> PeekUnit(std::size_t offset) const {
        std::uint32_t unit = 0;
        if (_rest.size() < offset + 4 || !ParseWhole(Text::Trim(_rest.substr(offset, 4)), unit, 16))
            return std::nullopt;
        return unit;
    }

    std::string_view _rest;
};

} // namespace

Save::Value Decode(std::string_view json, bool& success) {
    std::optional<Save::Value> value = Decoder(json).ReadValue(0);
    // This flag tells the text "null", which succeeds, from a failure; both return null.
    success = value.has_value();
    return std::move(value).value_or(nullptr);
}

Save::Value Decode(std::string_view json) {
    bool success = false;
    return Decode(json, success);
}

} // namespace Json::JsonTool
