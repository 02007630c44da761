#pragma once

#include "base/Enum.h"
#include "base/Log.h"
#include "framework/services/SingletonComponent.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace KVB {

/// Base of the singletons that find assets by key. The table is made from a list of entries when the collection is
/// created; empty entries and repeated keys are logged and left out.
template <class Entry, class Key, class Value, class Self>
class AssetCollection : public TALMO::Core::SingletonComponent<Self> {
public:
    explicit AssetCollection(std::vector<Entry> assets) : _assets(std::move(assets)) {}

    bool ContainsAsset(const Key& key) const { return _cache.contains(key); }
    /// A null asset for a key that is missing.
    Value GetAsset(const Key& key) const {
        const auto found = _cache.find(key);
        return found == _cache.end() ? Value() : found->second;
    }

protected:
    virtual std::pair<Key, Value> GetAssetKeyValue(const Entry& entry) const = 0;

    void OnCreate() override {
        TALMO::Core::SingletonComponent<Self>::OnCreate();
        RemoveNullElements();
        BuildAssetCache();
    }

private:
    void RemoveNullElements() {
        if constexpr (std::is_constructible_v<bool, Entry>)
            if (std::erase_if(_assets, [](const Entry& entry) { return !entry; }) > 0)
                Log::Error("There were missing elements or null elements in AssetCollection '{}'",
                           this->Owner().Name());
    }

    void BuildAssetCache() {
        for (const Entry& entry : _assets)
            if (const auto [place, isNew] = _cache.insert(GetAssetKeyValue(entry)); !isNew)
                Log::Error("Duplicate asset '{}' in '{}'", Printable(place->first), this->Owner().Name());
    }

    static auto Printable(const Key& key) {
        if constexpr (std::is_enum_v<Key>)
            return Enum::NameOf(key);
        else
            return key;
    }

    std::vector<Entry> _assets;
    std::map<Key, Value> _cache;
};

/// A collection whose entries are pairs of key and asset.
template <class Key, class Value, class Self>
class DictionaryAssetCollection : public AssetCollection<std::pair<Key, Value>, Key, Value, Self> {
public:
    using SerializableDictionary = std::pair<Key, Value>;

    explicit DictionaryAssetCollection(std::vector<SerializableDictionary> assets)
        : AssetCollection<SerializableDictionary, Key, Value, Self>(std::move(assets)) {}

private:
    std::pair<Key, Value> GetAssetKeyValue(const SerializableDictionary& entry) const override { return entry; }
};

/// A collection of assets that go by their own names.
template <class Asset, class Self>
class ListAssetCollection : public AssetCollection<Asset, std::string, Asset, Self> {
public:
    using AssetCollection<Asset, std::string, Asset, Self>::AssetCollection;

private:
    std::pair<std::string, Asset> GetAssetKeyValue(const Asset& asset) const override { return {asset.Name(), asset}; }
};

} // namespace KVB
