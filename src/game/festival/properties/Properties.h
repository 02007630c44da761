#pragma once

#include "base/Errors.h"
#include "base/Log.h"
#include "base/TypeName.h"
#include "framework/storage/properties/BaseProperties.h"

#include <memory>
#include <set>

namespace KVBFestivalSystem {

class FestivalSystemProperties;

/// The festivals' balance file, "festivalsystem.objects", as a graph of typed, shared, read-only objects: one for each
/// base key, of the class that its "type" names.
///
/// Objects refer to each other by base key and are built depth first, each once. A reference back to an object that is
/// still being built is a cycle in the file; it is logged with the chain of base keys and gives nothing.
class Properties {
public:
    static constexpr std::string_view FileName = "festivalsystem.objects";
    static constexpr std::string_view RootBaseKey = "festivalSystem";

    /// Reads the file, with the overrides laid over it.
    explicit Properties(KVB::PropertiesDictionary overrides = KVB::PropertiesDictionary());
    /// Reads a table that is already at hand, such as a test's.
    explicit Properties(std::unique_ptr<const KVB::PropertiesDictionary> table);
    static std::unique_ptr<Properties> FromText(std::string_view text);
    ~Properties();

    Properties(const Properties&) = delete;
    Properties& operator=(const Properties&) = delete;

    const KVBFestivalSystem::FestivalSystemProperties& FestivalSystemProperties() const { return *_root; }

    /// Null, with an error, when the file has no such object or cannot build it. Throws `InvalidCastError` when the
    /// object is of another class than `T`.
    template <class T>
    std::shared_ptr<T> GetProperties(std::string_view baseKey) {
        if (const auto cached = _cache.find(baseKey); cached != _cache.end())
            if (auto object = std::dynamic_pointer_cast<T>(cached->second))
                return object;
        const std::shared_ptr<KVB::BaseProperties> built = Build(baseKey);
        if (!built)
            return nullptr;
        auto object = std::dynamic_pointer_cast<T>(built);
        if (!object)
            throw InvalidCastError(
                fmt::format("Properties object '{}' of type '{}' is no {}.", baseKey, built->Type(), TypeName<T>()));
        return object;
    }
    /// With a null for each base key that has no object.
    template <class T>
    std::vector<std::shared_ptr<T>> GetProperties(std::span<const std::string> baseKeys) {
        std::vector<std::shared_ptr<T>> objects;
        for (const std::string& baseKey : baseKeys)
            objects.push_back(GetProperties<T>(baseKey));
        return objects;
    }
    template <class T, class Predicate>
    std::vector<std::shared_ptr<T>> GetProperties(std::span<const std::string> baseKeys, Predicate predicate) {
        std::vector<std::shared_ptr<T>> objects = GetProperties<T>(baseKeys);
        std::erase_if(objects, [&](const std::shared_ptr<T>& object) { return !predicate(object.get()); });
        return objects;
    }

    bool HasProperties(std::string_view baseKey) const { return _table->HasBaseKey(baseKey); }
    bool HasProperties(std::string_view baseKey, std::string_view type) const;
    /// In the order of the file.
    const std::vector<std::string>& GetBaseKeysWithType(std::string_view type);

    const KVB::PropertiesDictionary& Table() const { return *_table; }

private:
    std::shared_ptr<KVB::BaseProperties> Build(std::string_view baseKey);
    std::shared_ptr<KVB::BaseProperties> Construct(std::string_view baseKey, std::string_view type);

    std::unique_ptr<const KVB::PropertiesDictionary> _table;
    std::map<std::string, std::shared_ptr<KVB::BaseProperties>, std::less<>> _cache;
    std::map<std::string, std::vector<std::string>, std::less<>> _baseKeysByType;
    /// The objects under construction, outermost first.
    std::vector<std::string> _building;
    std::unique_ptr<KVBFestivalSystem::FestivalSystemProperties> _root;
};

} // namespace KVBFestivalSystem
