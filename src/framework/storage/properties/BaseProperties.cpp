/*
 * Looks up the text of a balance value under one base key, parses it and keeps the result for
 * later calls. The constructor reads the type through this same lookup, so the table and base key
 * must be set first.
 */
#include "framework/storage/properties/BaseProperties.h"

#include "base/Log.h"
#include "base/TypeName.h"

namespace KVB {

BaseProperties::BaseProperties(const PropertiesDictionary& table, std::string baseKey)
    : _table(table), _baseKey(std::move(baseKey)) {
    if (!_table.HasBaseKey(_baseKey))
        Log::Error("Properties does not have a base key '{}'", _baseKey);
    _type = GetText(TypeKey, true);
}

const std::any* BaseProperties::Find(std::string_view key, const std::type_info& type,
                                     std::any (*parse)(std::string_view), bool optional) const {
    // The type is part of the entry, so one key read as a number and as text is kept twice.
    const std::pair<std::string, std::type_index> entry(key, type);
    if (const auto cached = _cache.find(entry); cached != _cache.end())
        return &cached->second;

    const std::string fullKey = PropertiesDictionary::CombineKeys(_baseKey, key);
    if (const std::string* text = _table.TryGetValue(fullKey)) {
        try {
            // Map nodes never move, so this pointer stays valid as later values are added.
            return &_cache.emplace(entry, parse(*text)).first->second;
        } catch (const Error& error) {
            // Nothing is cached on failure, so each new request parses and logs again.
            Log::Error("Failed to parse property '{} = {}' as {} : {}", fullKey, *text, TypeName(type), error.what());
        }
    }
    if (!optional)
        Log::Info("Property of type {} with key {} does not exist.", TypeName(type), fullKey);
    return nullptr;
}

void BaseProperties::ReportBadName(std::string_view key, std::string_view name,
                                   std::optional<std::size_t> index) const {
    Log::Error("Failed to parse '{}'{} in {}.", name, index ? fmt::format(" (index {})", *index) : "",
               PropertiesDictionary::CombineKeys(_baseKey, key));
}

} // namespace KVB
