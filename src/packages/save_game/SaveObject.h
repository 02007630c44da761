#pragma once

#include "packages/save_game/RecordView.h"

#include <deque>

namespace SaveGame {

/// The typed view through which the support libraries keep their state. See `Save::RecordView` for the basic readers.
///
/// Nothing is ever stored as null: setting an empty optional or a null pointer removes the key. A list and an array
/// are different kinds, and neither reads as the other.
class SaveObject : public Save::RecordView<SaveObject> {
public:
    SaveObject() = default;
    explicit SaveObject(Save::DictionaryPtr data) : RecordView(std::move(data)) {}
    /// These two throw an `Error` for anything but an encoded dictionary.
    static SaveObject FromBytes(std::string_view bytes);
    static SaveObject FromBase64String(std::string_view text);

    const Save::DictionaryPtr& Data() const { return Node(); }
    int Count() const { return static_cast<int>(Node()->size()); }
    void Clear() { Node()->Clear(); }
    /// Whether the key holds exactly a `T`.
    template <class T>
    bool ContainsKey(std::string_view key) const {
        return TryGet<T>(key).has_value();
    }

    std::string ToBytes() const;
    std::string ToBase64String() const;
    /// For logs: "{a:1,b:[True,x]}".
    std::string ToString() const;

    /// Any range, a queue included, is stored as a list.
    template <class T>
    void Set(std::string_view key, T&& value) {
        if constexpr (IsNullable<std::remove_cvref_t<T>>)
            value ? Set(key, *value) : Remove(key);
        else
            RecordView::Set(key, value);
    }
    template <std::ranges::range Range>
    void SetArray(std::string_view key, Range&& items) {
        Node()->Set(key, StoreItems<Save::Array>(items));
    }
    template <class E>
    requires std::is_enum_v<E>
    void SetEnum(std::string_view key, E value) { Set(key, static_cast<std::int32_t>(value)); }

    using RecordView::Get;
    /// A stored null reads as an empty text.
    std::string Get(std::string_view key, const std::string& defaultValue) const {
        return Get(key, std::optional(defaultValue)).value_or("");
    }
    std::string Get(std::string_view key, const char* defaultValue) const {
        return Get(key, std::string(defaultValue));
    }
    /// A stored null reads as an empty optional.
    template <class T>
    std::optional<T> Get(std::string_view key, std::optional<T> defaultValue) const {
        const Save::Value* stored = Node()->Find(key);
        if (!stored)
            return defaultValue;
        return stored->IsNull() ? std::nullopt : std::optional<T>(Require<T>(*stored, key));
    }
    /// A value of another kind gives the default too.
    DateTime Get(std::string_view key, DateTime defaultValue) const {
        return TryGet<DateTime>(key).value_or(defaultValue);
    }
    /// Any stored number is accepted, whether or not a member has it.
    template <class E>
    requires std::is_enum_v<E> E GetEnum(std::string_view key, E defaultValue)
    const { return static_cast<E>(Get(key, static_cast<std::int32_t>(defaultValue))); }

    /// Stores an empty record first when the key is missing.
    SaveObject GetOrCreateObject(std::string_view key);

    template <class T>
    std::vector<T> GetArray(std::string_view key) const {
        return ReadItems<Save::Array, T>(key, std::identity());
    }

    /// These give nothing for a missing key, for another kind of collection and for one with an item of another kind.
    template <Save::Simple T>
    std::optional<std::vector<T>> TryGetArray(std::string_view key) const {
        return Attempt(key, [&] { return GetArray<T>(key); });
    }
    template <Save::Simple T>
    std::optional<std::vector<T>> TryGetList(std::string_view key) const {
        return Attempt(key, [&] { return GetList<T>(key); });
    }
    template <Save::Simple T>
    std::optional<OrderedMap<std::string, T>> TryGetDictionary(std::string_view key) const {
        return Attempt(key, [&] { return GetDictionary<T>(key); });
    }

    /// A `factory` takes the view of a record and gives a model.
    template <class Factory, class CreateNew>
    auto GetModel(std::string_view key, Factory factory, CreateNew createNew) const {
        std::optional<SaveObject> record = TryGet<SaveObject>(key);
        return record ? factory(*std::move(record)) : createNew();
    }
    template <class Factory>
    auto GetArrayModel(std::string_view key, Factory factory) const {
        return ReadItems<Save::Array, SaveObject>(key, factory);
    }
    template <class Factory>
    auto GetListModel(std::string_view key, Factory factory) const {
        return ReadItems<Save::List, SaveObject>(key, factory);
    }
    /// The head of the queue is at the front.
    template <class Factory>
    auto GetQueueModel(std::string_view key, Factory factory) const {
        auto models = GetListModel(key, factory);
        return std::deque(std::move_iterator(models.begin()), std::move_iterator(models.end()));
    }
    template <class Factory>
    auto GetDictionaryModel(std::string_view key, Factory factory) const {
        return ReadEntries<SaveObject>(key, factory);
    }

private:
    template <class T>
    static constexpr bool IsNullable = requires(T value) {
        value.operator->();
    }
    || Save::Detail::ModelPointer<T>;

    template <class Reader>
    std::optional<std::invoke_result_t<Reader>> Attempt(std::string_view key, Reader read) const {
        try {
            return Contains(key) ? std::optional(read()) : std::nullopt;
        } catch (const InvalidOperationError&) {
            return std::nullopt;
        }
    }
};

/// A support library's model, stored as a nested record.
class ICanSerialize {
public:
    virtual ~ICanSerialize() = default;
    virtual SaveObject Serialize() = 0;
};

} // namespace SaveGame
