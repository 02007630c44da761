/*
 * Copies a parsed TOML document into a tree of values that know their key, file and line, so that
 * a mistake in content can be reported where it stands. Parsing converts the whole tree at once;
 * afterwards the typed readers check a value's kind before they return it. Every check ends in
 * `Fail`, which throws a `ContentError`.
 */
#include "game/content/TomlValue.h"

#include "base/text/Text.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <limits>
#include <toml++/toml.h>

namespace Content {

ContentError::ContentError(std::string_view file, int line, std::string_view reason)
    : Error(fmt::format("{}:{}: {}", file, line, reason)) {}

// Walks the library's tree recursively; all values made from one document share a single copy of
// the file's name.
struct TomlValue::Converter {
    std::shared_ptr<const std::string> file;

    TomlValue Convert(const toml::node& node, std::string_view key) const {
        TomlValue value;
        value._file = file;
        value._line = std::max(1, static_cast<int>(node.source().begin.line));
        value._key = key;
        if (const auto* table = node.as_table()) {
            value._kind = Kind::Table;
            for (const auto& [name, member] : *table)
                value._children.push_back(Convert(member, name.str()));
            // The library keeps a table's members sorted by key; this puts them back in the order
            // of the file. Members on one line stay sorted by key.
            std::ranges::stable_sort(value._children, {}, &TomlValue::Line);
        } else if (const auto* list = node.as_array()) {
            value._kind = Kind::List;
            // Items take the key of their list, so that an error about one can name it.
            for (const toml::node& item : *list)
                value._children.push_back(Convert(item, key));
        } else if (const auto* text = node.as_string()) {
            value._kind = Kind::String;
            value._text = text->get();
        } else if (const auto* integer = node.as_integer()) {
            value._kind = Kind::Integer;
            // A double holds every `int` exactly, and larger numbers still fail the range check in
            // `Int`.
            value._number = static_cast<double>(integer->get());
        } else if (const auto* real = node.as_floating_point()) {
            value._kind = Kind::Real;
            value._number = real->get();
        } else if (const auto* flag = node.as_boolean()) {
            value._kind = Kind::Bool;
            value._number = flag->get();
        }
        return value;
    }
};

TomlValue TomlValue::Parse(std::string_view text, const std::string& file) {
    try {
        return Converter{std::make_shared<const std::string>(file)}.Convert(toml::parse(text), "");
    } catch (const toml::parse_error& error) {
        // Rethrown as a `ContentError`, so that callers have one error type for bad syntax and bad
        // values.
        throw ContentError(file, static_cast<int>(error.source().begin.line), error.description());
    }
}

void TomlValue::Fail(std::string_view reason) const {
    throw ContentError(File(), _line, reason);
}

void TomlValue::Require(Kind kind, std::string_view what) const {
    if (_kind != kind)
        Fail(fmt::format("'{}' must be {}", _key, what));
}

bool TomlValue::Bool() const {
    Require(Kind::Bool, "true or false");
    return _number != 0;
}

int TomlValue::Int() const {
    return Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Both ends are allowed. The range is checked before the cast, as casting a double that does not
// fit an `int` is undefined.
int TomlValue::Int(int min, int max) const {
    Require(Kind::Integer, "a whole number");
    if (_number < min || _number > max)
        Fail(fmt::format("'{}' must be from {} to {}", _key, min, max));
    return static_cast<int>(_number);
}

// A whole number will do as well, so `scale = 1` need not be written as 1.0.
double TomlValue::Double() const {
    if (_kind != Kind::Integer)
        Require(Kind::Real, "a number");
    return _number;
}

const std::string& TomlValue::String() const {
    Require(Kind::String, "a text");
    return _text;
}

Vector2 TomlValue::Pair() const {
    return {Items(2)[0].Float(), Items(2)[1].Float()};
}

Color TomlValue::Colour() const {
    const std::string& text = String();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The length is checked first, so an empty text never reaches `text[0]`. Parsing must use up
    // all the digits: "#7cc3zz" stops at the first z and fails. Eight digits, the most allowed,
    // just fill the 32 bits.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        Fail(fmt::format("'{}' must be a colour such as \"#7cc34a\"", _key));
    return text.size() == 7 ? Color::FromRgb(bits) : Color::FromRgba(bits);
}

// Returns the position of the name, so a list of enum names must follow the order of the values.
int TomlValue::IndexIn(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, String());
    if (found == names.end())
        Fail(fmt::format("'{}' is none of {}", String(), Text::Join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

const std::vector<TomlValue>& TomlValue::Items() const {
    Require(Kind::List, "a list");
    return _children;
}

const std::vector<TomlValue>& TomlValue::Items(std::size_t count) const {
    if (Items().size() != count)
        Fail(fmt::format("'{}' must be a list of {}", _key, count));
    return _children;
}

const std::vector<TomlValue>& TomlValue::Members() const {
    Require(Kind::Table, "a table");
    return _children;
}

// Null means that the key is absent; calling it on anything but a table throws.
const TomlValue* TomlValue::Find(std::string_view key) const {
    const auto found = std::ranges::find(Members(), key, &TomlValue::Key);
    return found == _children.end() ? nullptr : &*found;
}

const TomlValue& TomlValue::operator[](std::string_view key) const {
    const TomlValue* member = Find(key);
    if (!member)
        Fail(fmt::format("'{}' is missing", key));
    return *member;
}

// A missing key counts as an empty list, but a value that is no list throws. The span looks into
// this value, which must outlive it.
std::span<const TomlValue> TomlValue::ItemsOf(std::string_view key) const {
    const TomlValue* member = Find(key);
    return member ? std::span(member->Items()) : std::span<const TomlValue>();
}

// The unknown member itself fails, so the error gives its line and not that of the table.
void TomlValue::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const TomlValue& member : Members())
        if (std::ranges::find(keys, member.Key()) == keys.end())
            member.Fail(fmt::format("unknown key '{}'", member.Key()));
}

} // namespace Content
