#pragma once

#include "base/save/SaveValue.h"

namespace Json {

/// Reads typed values out of decoded JSON by paths such as "rules.campaigns[0].id".
///
/// A path that finds nothing, or a value that does not convert, gives the default. Taking for a list what is none
/// throws `InvalidCastError`, and an index outside its list throws `ArgumentError`.
class JsonHelper {
public:
    /// A text that is not valid holds nothing.
    static JsonHelper FromText(std::string_view json);
    explicit JsonHelper(Save::Value root) : _root(std::move(root)) {}

    std::optional<JsonHelper> GetObject(std::string_view path) const;
    /// The stored list itself, or null.
    Save::ListPtr GetArrayAsList(std::string_view path) const;
    int GetArrayCount(std::string_view path) const;
    /// With 0 for each element that is no number.
    std::optional<std::vector<int>> GetIntArray(std::string_view path) const;

    std::string GetString(std::string_view path, std::string defaultValue = {}) const;
    /// Drops the fraction; a number that does not fit gives the default.
    int GetInt(std::string_view path, int defaultValue = 0) const;
    std::uint32_t GetUInt(std::string_view path, std::uint32_t defaultValue = 0) const;
    double GetDouble(std::string_view path, double defaultValue = 0) const;
    bool GetBool(std::string_view path, bool defaultValue = false) const;

private:
    /// Null when the path finds nothing.
    const Save::Value& Find(std::string_view path) const;

    Save::Value _root;
};

} // namespace Json
