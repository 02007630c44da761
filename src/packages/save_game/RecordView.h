#pragma once

#include "base/save/SaveValue.h"
#include "base/time/DateTime.h"

#include <optional>
#include <ranges>

namespace Save {

/// A date as every save holds it. A local one goes by the device's time zone.
std::int64_t PackDateTime(DateTime time);
DateTime UnpackDateTime(std::int64_t packed);

/// An object that describes itself in a record of its own, from which a factory rebuilds it.
template <class T>
concept Model = requires(T& model) {
    model.Serialize();
};

namespace Detail {

template <class T>
concept ModelPointer = requires(T pointer) {
    pointer->Serialize();
};

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

[[noreturn]] void ThrowWrongKind(const Value& found, std::string_view key, std::string_view expected);
[[noreturn]] void ThrowWrongItem(const Value& found, std::string_view key, std::size_t index,
                                 std::string_view expected);
[[noreturn]] void ThrowNullModel();

} // namespace Detail

/// Typed access to one dictionary of a save tree: what the game's view and the support libraries' have in common.
///
/// A view is a reference. Its copies share the node, and so does the tree, which every write changes in place. Readers
/// add nothing and convert nothing: a value of another kind than the one asked for throws `InvalidOperationError`.
///
/// An item type `T` is a simple kind, a storable, a `DateTime` or a `View`.
template <class View>
class RecordView {
public:
    /// Also for a key that holds null.
    bool Contains(std::string_view key) const { return _node->Contains(key); }
    void Remove(std::string_view key) { _node->Remove(key); }

    /// Takes an item, a model, a pointer to a model, or a range or map of those. A collection is stored as a new one.
    template <class T>
    void Set(std::string_view key, T&& value) {
        _node->Set(key, Store(value));
    }

    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        const Value* stored = _node->Find(key);
        return stored ? Require<T>(*stored, key) : std::move(defaultValue);
    }
    std::string Get(std::string_view key, const char* defaultValue) const {
        return Get<std::string>(key, defaultValue);
    }
    /// Nothing, rather than an error, for a value of another kind.
    template <class T>
    std::optional<T> TryGet(std::string_view key) const {
        const Value* stored = _node->Find(key);
        return stored ? Read<T>(*stored) : std::nullopt;
    }
    /// For a missing key, a view of a new record that is not in the tree until it is `Set`.
    View GetStorageDict(std::string_view key) const { return Get<View>(key, View()); }

    /// Collections come back as copies, and empty for a missing key.
    template <class T>
    std::vector<T> GetList(std::string_view key) const {
        return ReadItems<List, T>(key, std::identity());
    }
    template <class T>
    OrderedMap<std::string, T> GetDictionary(std::string_view key) const {
        return ReadEntries<T>(key, std::identity());
    }

protected:
    enum class Nulls { Refuse, Keep };

    RecordView() : _node(NewDictionary()) {}
    explicit RecordView(DictionaryPtr node) : _node(std::move(node)) {
        if (!_node)
            throw NullReferenceError("A view needs a dictionary.");
    }

    const DictionaryPtr& Node() const { return _node; }

    template <Nulls Policy = Nulls::Refuse, class T>
    static Value Store(T&& value) {
        using Plain = std::remove_cvref_t<T>;
        if constexpr (std::same_as<Plain, View>) {
            return value._node;
        } else if constexpr (std::same_as<Plain, DateTime>) {
            return PackDateTime(value);
        } else if constexpr (Model<T>) {
            return value.Serialize()._node;
        } else if constexpr (Detail::ModelPointer<T&>) {
            if (!value && Policy == Nulls::Refuse)
                Detail::ThrowNullModel();
            return value ? Store(*value) : Value();
        } else if constexpr (std::convertible_to<T, Value>) {
            return value;
        } else if constexpr (Detail::Map<Plain>) {
            const DictionaryPtr entries = NewDictionary();
            for (auto& [key, item] : value)
                entries->Set(StoreKey(key), Store<Policy>(item));
            return entries;
        } else {
            return StoreItems<List, Policy>(value);
        }
    }

    template <class Items, Nulls Policy = Nulls::Refuse, std::ranges::range Range>
    static Value StoreItems(Range&& range) {
        const auto items = std::make_shared<Items>();
        // Going through the value type unpacks the proxies of a vector of booleans.
        using Item = std::ranges::range_value_t<Range>;
        // NOLINTNEXTLINE(performance-implicit-conversion-in-loop): the conversion is that unpacking
        for (std::conditional_t<Simple<Item>, const Item&, std::ranges::range_reference_t<Range>> item : range)
            items->push_back(Store<Policy>(item));
        return items;
    }

    template <class T>
    static std::optional<T> Read(const Value& stored) {
        if constexpr (std::same_as<T, View>)
            return stored.Is<DictionaryPtr>() ? std::optional(View(stored.As<DictionaryPtr>())) : std::nullopt;
        else if constexpr (std::same_as<T, DateTime>)
            return stored.Is<std::int64_t>() ? std::optional(UnpackDateTime(stored.As<std::int64_t>())) : std::nullopt;
        else
            return stored.Try<T>();
    }

    template <class T>
    static T Require(const Value& stored, std::string_view key) {
        std::optional<T> value = Read<T>(stored);
        if (!value)
            Detail::ThrowWrongKind(stored, key, KindOf<T>());
        return *std::move(value);
    }

    /// The stored list or array, each item read as a `T` and passed through `make`.
    template <class Items, class T, Nulls Policy = Nulls::Refuse, class Make>
    auto ReadItems(std::string_view key, Make&& make) const {
        std::vector<Made<T, Make>> results;
        if (const auto items = Get<std::shared_ptr<Items>>(key, nullptr)) {
            for (std::size_t i = 0; i < items->size(); ++i) {
                auto result = MakeFrom<T, Policy>((*items)[i], make);
                if (!result)
                    Detail::ThrowWrongItem((*items)[i], key, i, KindOf<T>());
                results.push_back(*std::move(result));
            }
        }
        return results;
    }

    template <class T, Nulls Policy = Nulls::Refuse, class Make>
    auto ReadEntries(std::string_view key, Make&& make) const {
        OrderedMap<std::string, Made<T, Make>> results;
        if (const auto entries = Get<DictionaryPtr>(key, nullptr)) {
            // A factory may write to the tree, so the loop runs over a copy.
            for (const auto& [name, item] : Dictionary(*entries)) {
                auto result = MakeFrom<T, Policy>(item, make);
                if (!result)
                    Detail::ThrowWrongKind(entries, key, KindOf<T>());
                results.Add(name, *std::move(result));
            }
        }
        return results;
    }

private:
    template <class T, class Make>
    using Made = std::remove_cvref_t<std::invoke_result_t<Make&, T>>;

    template <class T, Nulls Policy, class Make>
    static std::optional<Made<T, Make>> MakeFrom(const Value& stored, Make& make) {
        if constexpr (Policy == Nulls::Keep)
            if (stored.IsNull())
                return std::optional<Made<T, Make>>(std::in_place);
        std::optional<T> item = Read<T>(stored);
        if (!item)
            return std::nullopt;
        return std::optional<Made<T, Make>>(std::in_place, make(*std::move(item)));
    }

    template <class T>
    static std::string_view KindOf() {
        using Stored = std::conditional_t<std::same_as<T, DateTime>, std::int64_t, T>;
        return Value::KindNameOf<std::conditional_t<std::same_as<T, View>, DictionaryPtr, Stored>>();
    }

    template <class Key>
    static std::string StoreKey(const Key& key) {
        if constexpr (std::is_enum_v<Key>)
            return std::to_string(static_cast<std::int32_t>(key));
        else
            return key;
    }

    DictionaryPtr _node;
};

} // namespace Save
