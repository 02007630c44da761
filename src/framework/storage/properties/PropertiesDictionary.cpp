/*
 * Answers lookups of balance text by full key, and keeps beside the table a count of full keys per
 * base key, which the search by value walks. A file's table is loaded and parsed during
 * construction. The combined table then strips the tag from marked keys and remembers their bare
 * names, so that later lookups refuse an override for them. GetValue and the search by value go
 * through the virtual TryGetValue and so see overrides, while the counts reflect the table's own
 * keys.
 */
#include "framework/storage/properties/PropertiesDictionary.h"

#include "base/Log.h"
#include "engine/resources/Resources.h"

namespace KVB {
namespace {

std::string LoadFromAsset(std::string_view fileName) {
    const std::string name = std::string(fileName) + ".properties";
    std::optional<std::string> text = Engine::Resources::LoadText(name);
    if (!text)
        Log::Error("The properties resource '{}' is missing.", name);
    return std::move(text).value_or("");
}

} // namespace

PropertiesDictionary::PropertiesDictionary(PropertyMap data) : _data(std::move(data)) {
    for (const auto& [fullKey, value] : _data)
        Count(fullKey, 1);
}

std::string PropertiesDictionary::CombineKeys(std::string_view baseKey, std::string_view key) {
    return fmt::format("{}{}{}", baseKey, BaseKeySeparator, key);
}

const std::string& PropertiesDictionary::GetValue(std::string_view fullKey) const {
    if (const std::string* value = TryGetValue(fullKey))
        return *value;
    throw KeyNotFoundError(fmt::format("There is no property '{}'.", fullKey));
}

std::vector<std::string> PropertiesDictionary::GetBaseKeysByKeyValue(std::string_view key,
                                                                     std::string_view value) const {
    std::vector<std::string> baseKeys;
    for (const auto& [baseKey, count] : _keyCounts)
        if (const std::string* found = TryGetValue(baseKey, key); found && *found == value)
            baseKeys.push_back(baseKey);
    return baseKeys;
}

void PropertiesDictionary::RenameKey(const std::string& oldFullKey, const std::string& newFullKey) {
    std::string value = std::move(_data.At(oldFullKey));
    _data.Remove(oldFullKey);
    // A new key that is already in the table has been counted, and Set below just replaces its
    // value. The new key is counted before the old one is released: renaming "fair.a", the sole
    // key of "fair", to "fair.b" takes the count from 1 to 2 to 1, so "fair" is not dropped and
    // keeps its place in the order.
    if (!_data.Contains(newFullKey))
        Count(newFullKey, 1);
    Count(oldFullKey, -1);
    _data.Set(newFullKey, std::move(value));
}

void PropertiesDictionary::Count(std::string_view fullKey, int change) {
    // Without a separator, find gives npos and substr the whole key, so a key such as "cap"
    // belongs to no base key and is not counted.
    const std::string_view baseKey = fullKey.substr(0, fullKey.find(BaseKeySeparator));
    if (baseKey == fullKey)
        return;
    int& count = _keyCounts[baseKey];
    count += change;
    if (count == 0)
        _keyCounts.Remove(baseKey);
}

PropertiesFile::PropertiesFile(std::string_view fileName)
    : PropertiesDictionary(PropertiesParser::ParsePropertyFileFormat(LoadFromAsset(fileName))) {}

CombinedPropertiesDictionary::CombinedPropertiesDictionary(std::string_view fileName, PropertiesDictionary overrides)
    : PropertiesFile(fileName), _overrides(std::move(overrides)) {
    // The tagged keys are collected first because RenameKey changes the table that the loop walks.
    std::vector<std::string> tagged;
    for (const auto& [fullKey, value] : Data())
        if (fullKey.starts_with(NotOverridableTag))
            tagged.push_back(fullKey);
    for (const std::string& fullKey : tagged)
        RenameKey(fullKey, *_notOverridable.insert(fullKey.substr(NotOverridableTag.size())).first);
}

bool CombinedPropertiesDictionary::HasOverridenFullKey(std::string_view fullKey) const {
    // With "[NotOverridable]fair.cap = 5" in the file, an override "fair.cap = 9" is refused here
    // and the lookup gives 5.
    return HasFullKey(fullKey) && _overrides.HasFullKey(fullKey) && !_notOverridable.contains(fullKey);
}

const std::string* CombinedPropertiesDictionary::TryGetValue(std::string_view fullKey) const {
    return HasOverridenFullKey(fullKey) ? _overrides.TryGetValue(fullKey) : PropertiesFile::TryGetValue(fullKey);
}

} // namespace KVB
