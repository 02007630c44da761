#pragma once

#include "base/Enum.h"
#include "base/TypeName.h"
#include "packages/save_game/RecordView.h"

namespace KVB {

/// The typed view through which the game's models keep their state. See `Save::RecordView` for `Set`, `Get` and the
/// other basic operations.
class StorageDictionary : public Save::RecordView<StorageDictionary> {
public:
    StorageDictionary() = default;
    explicit StorageDictionary(Save::DictionaryPtr node) : RecordView(std::move(node)) {}
    /// Throws `InvalidCastError` unless it is a dictionary.
    explicit StorageDictionary(const Save::Value& record) : RecordView(record.As<Save::DictionaryPtr>()) {}

    const Save::DictionaryPtr& InternalDictionary() const { return Node(); }
    /// Writes every entry into `destination`. Nested nodes are shared, not copied.
    void CopyTo(StorageDictionary destination) const;

    using RecordView::Set;
    /// Stores the list of the records that `serialize` gives for the models.
    template <std::ranges::range Models, class Serialize>
    void Set(std::string_view key, Models&& models, Serialize serialize) {
        Set(key, models | std::views::transform(serialize));
    }
    /// Takes an optional or a pointer; an empty one removes the key.
    template <class Nullable>
    void SetOrRemove(std::string_view key, Nullable&& value) {
        value ? Set(key, *value) : Remove(key);
    }
    /// Takes a range or a map of pointers to models, some of which may be null.
    template <class Models>
    void SetWithNulls(std::string_view key, Models&& models) {
        Node()->Set(key, Store<Nulls::Keep>(models));
    }

    using RecordView::Get;
    template <class T>
    std::optional<T> Get(std::string_view key, std::optional<T> defaultValue) const {
        const Save::Value* stored = Node()->Find(key);
        return stored ? Require<T>(*stored, key) : defaultValue;
    }
    DateTime GetDateTime(std::string_view key, DateTime defaultValue) const { return Get(key, defaultValue); }
    std::vector<DateTime> GetDateTimeList(std::string_view key) const { return GetList<DateTime>(key); }

    using RecordView::GetDictionary;
    /// Reads a map whose keys are the numbers of an enumeration's members.
    template <Enum::Scoped Key, class T>
    OrderedMap<Key, T> GetDictionary(std::string_view key) const {
        OrderedMap<Key, T> map;
        for (auto& [number, value] : GetDictionary<T>(key)) {
            const auto member = static_cast<Key>(ParsingUtils::ParseInt(number));
            if (!Enum::IsDefined(member))
                throw InvalidOperationError(number + " is not an underlying value of the " + TypeName<Key>() + " enum");
            map.Add(member, std::move(value));
        }
        return map;
    }

    /// A `factory` takes the view of a record and gives a model. Where nulls are allowed it gives a pointer to one.
    template <class Factory>
    auto GetModels(std::string_view key, Factory factory) const {
        return ReadItems<Save::List, StorageDictionary>(key, factory);
    }
    template <class Factory>
    auto GetModelsWithNulls(std::string_view key, Factory factory) const {
        return ReadItems<Save::List, StorageDictionary, Nulls::Keep>(key, factory);
    }
    template <class Factory>
    auto GetDictionaryModels(std::string_view key, Factory factory) const {
        return ReadEntries<StorageDictionary>(key, factory);
    }
    template <class Factory>
    auto GetDictionaryModelsWithNulls(std::string_view key, Factory factory) const {
        return ReadEntries<StorageDictionary, Nulls::Keep>(key, factory);
    }
};

/// A game model, stored as a nested record.
class ICanSerialize {
public:
    virtual ~ICanSerialize() = default;
    virtual StorageDictionary Serialize() = 0;
};

} // namespace KVB
