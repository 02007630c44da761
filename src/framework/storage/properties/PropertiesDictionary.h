#pragma once

#include "framework/storage/properties/PropertiesParser.h"

#include <optional>
#include <set>

namespace KVB {

/// A table of balance values as text. In the full key "fair.reward.cash" the base key is "fair", and the key is the
/// rest.
class PropertiesDictionary {
public:
    static constexpr char BaseKeySeparator = '.';

    explicit PropertiesDictionary(PropertyMap data = {});
    PropertiesDictionary(const PropertiesDictionary&) = default;
    PropertiesDictionary(PropertiesDictionary&&) = default;
    PropertiesDictionary& operator=(const PropertiesDictionary&) = default;
    PropertiesDictionary& operator=(PropertiesDictionary&&) = default;
    virtual ~PropertiesDictionary() = default;

    static std::string CombineKeys(std::string_view baseKey, std::string_view key);

    /// These look at the table's own data, never at overrides.
    bool HasData() const { return !_data.empty(); }
    bool HasBaseKey(std::string_view baseKey) const { return _keyCounts.Contains(baseKey); }
    bool HasFullKey(std::string_view fullKey) const { return _data.Contains(fullKey); }
    bool HasKey(std::string_view baseKey, std::string_view key) const { return HasFullKey(CombineKeys(baseKey, key)); }

    /// Null for a missing key.
    virtual const std::string* TryGetValue(std::string_view fullKey) const { return _data.Find(fullKey); }
    const std::string* TryGetValue(std::string_view baseKey, std::string_view key) const {
        return TryGetValue(CombineKeys(baseKey, key));
    }
    /// Throws `KeyNotFoundError` for a missing key.
    const std::string& GetValue(std::string_view fullKey) const;
    const std::string& GetValue(std::string_view baseKey, std::string_view key) const {
        return GetValue(CombineKeys(baseKey, key));
    }

    /// The base keys under which `key` has exactly this value, in the order of the text.
    std::vector<std::string> GetBaseKeysByKeyValue(std::string_view key, std::string_view value) const;

    /// Replaces any value under the new key. Throws `KeyNotFoundError` when the old one is missing.
    void RenameKey(const std::string& oldFullKey, const std::string& newFullKey);

protected:
    const PropertyMap& Data() const { return _data; }

private:
    void Count(std::string_view fullKey, int change);

    PropertyMap _data;
    /// How many full keys each base key has.
    OrderedMap<std::string, int> _keyCounts;
};

/// The table in the resource `fileName` + ".properties". A missing resource is logged and gives an empty table.
class PropertiesFile : public PropertiesDictionary {
public:
    explicit PropertiesFile(std::string_view fileName);

    /// Balance data always comes with the game: no file of the player's can stand in for it.
    bool IsExternal() const { return false; }
};

/// A file's table with another one laid over it. An override counts only for a key that the file has, and has not
/// marked as in "[NotOverridable]fair.cap = 5".
class CombinedPropertiesDictionary final : public PropertiesFile {
public:
    static constexpr std::string_view NotOverridableTag = "[NotOverridable]";

    explicit CombinedPropertiesDictionary(std::string_view fileName,
                                          PropertiesDictionary overrides = PropertiesDictionary());

    bool HasOverridenFullKey(std::string_view fullKey) const;
    using PropertiesFile::TryGetValue;
    const std::string* TryGetValue(std::string_view fullKey) const override;

private:
    PropertiesDictionary _overrides;
    std::set<std::string, std::less<>> _notOverridable;
};

} // namespace KVB
