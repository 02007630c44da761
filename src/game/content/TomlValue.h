#pragma once

#include "base/Color.h"
#include "base/Errors.h"
#include "base/geometry/Vector.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

/// A mistake in a content file; its message reads "file:line: reason".
class ContentError : public Error {
public:
    ContentError(std::string_view file, int line, std::string_view reason);
};

/// Gives the text of a file by its path below the content folder, or throws.
using ReadFile = std::function<std::string(const std::string& path)>;

/// A value of a TOML file that knows where it was written, so that whatever is wrong with it can be reported there.
/// Asking for a kind that the value is not throws `ContentError`.
class TomlValue {
public:
    /// The file's root table.
    static TomlValue Parse(std::string_view text, const std::string& file);
    static TomlValue Load(const ReadFile& read, const std::string& file) { return Parse(read(file), file); }

    /// The value's key in its table; an item of a list has the key of the list.
    const std::string& Key() const { return _key; }
    const std::string& File() const { return *_file; }
    int Line() const { return _line; }
    [[noreturn]] void Fail(std::string_view reason) const;

    bool Bool() const;
    int Int() const;
    int Int(int min, int max) const;
    /// Whole numbers are accepted too.
    double Double() const;
    float Float() const { return static_cast<float>(Double()); }
    const std::string& String() const;
    /// From `[x, y]`.
    Vector2 Pair() const;
    /// From "#RRGGBB" or "#RRGGBBAA".
    Color Colour() const;
    /// The enumerator whose value is the position of this text among `names`.
    template <class Enum>
    Enum OneOf(std::span<const std::string_view> names) const {
        return static_cast<Enum>(IndexIn(names));
    }

    const std::vector<TomlValue>& Items() const;
    /// The items of a list that must have exactly so many.
    const std::vector<TomlValue>& Items(std::size_t count) const;

    /// The members of a table, in the order written.
    const std::vector<TomlValue>& Members() const;
    /// Null when the table has no such member.
    const TomlValue* Find(std::string_view key) const;
    /// A member that must be there.
    const TomlValue& operator[](std::string_view key) const;
    /// The items of a list member; none when it is left out.
    std::span<const TomlValue> ItemsOf(std::string_view key) const;
    /// Fails at any other member, which catches misspelt keys.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    bool BoolOr(std::string_view key, bool fallback) const { return Find(key) ? Find(key)->Bool() : fallback; }
    int IntOr(std::string_view key, int fallback) const { return Find(key) ? Find(key)->Int() : fallback; }
    float FloatOr(std::string_view key, float fallback) const { return Find(key) ? Find(key)->Float() : fallback; }
    std::string StringOr(std::string_view key, std::string_view fallback) const {
        return Find(key) ? Find(key)->String() : std::string(fallback);
    }

private:
    enum class Kind { Other, Bool, Integer, Real, String, List, Table };
    struct Converter;

    void Require(Kind kind, std::string_view what) const;
    int IndexIn(std::span<const std::string_view> names) const;

    std::shared_ptr<const std::string> _file;
    int _line = 1;
    std::string _key;
    Kind _kind = Kind::Other;
    double _number = 0;
    std::string _text;
    std::vector<TomlValue> _children;
};

} // namespace Content
