#pragma once

#include "base/Decimal.h"
#include "base/OrderedMap.h"

#include <memory>
#include <variant>

namespace Save {

class Value;

/// The nodes of a save tree. They are shared: whoever holds a node sees, and makes, changes to the tree itself.
using Dictionary = OrderedMap<std::string, Value>;
struct List : std::vector<Value> {
    using vector::vector;
};
/// Stored as a kind of its own, so that it does not come back as a list.
struct Array : std::vector<Value> {
    using vector::vector;
};
using DictionaryPtr = std::shared_ptr<Dictionary>;
using ListPtr = std::shared_ptr<List>;
using ArrayPtr = std::shared_ptr<Array>;

/// An object that stands in a save tree as itself, and in a file as its state under its registered name.
class IStorable {
public:
    virtual ~IStorable() = default;
    /// `state` may be null, lack keys, or hold unknown ones.
    virtual void FromStorage(const DictionaryPtr& state) = 0;
    virtual DictionaryPtr ToStorage() const = 0;
    /// For classes whose objects are values. Otherwise an object equals only itself.
    virtual bool IsEqualTo(const IStorable& other) const { return this == &other; }
};
using StorablePtr = std::shared_ptr<IStorable>;

/// The kinds that are stored as they are.
template <class T>
concept Simple = std::same_as<T, bool> || std::same_as<T, std::int8_t> || std::same_as<T, std::uint8_t> ||
    std::same_as<T, std::int16_t> || std::same_as<T, std::uint16_t> || std::same_as<T, std::int32_t> ||
    std::same_as<T, std::uint32_t> || std::same_as<T, std::int64_t> || std::same_as<T, std::uint64_t> ||
    std::same_as<T, char16_t> || std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, Decimal> ||
    std::same_as<T, std::string>;

template <class T>
concept Node =
    std::same_as<T, Dictionary> || std::same_as<T, List> || std::same_as<T, Array> || std::derived_from<T, IStorable>;

/// A storable that may go in and out of a tree as a copy, since no subclass can be sliced on the way.
template <class T>
concept CopiedStorable = std::derived_from<T, IStorable> && std::is_final_v<T>;

/// One value of a save tree. It keeps its exact kind: a 32-bit integer is never read as a 64-bit one.
class Value {
public:
    using Variant = std::variant<std::monostate, bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
                                 std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, char16_t, float, double,
                                 Decimal, std::string, DictionaryPtr, ListPtr, ArrayPtr, StorablePtr>;

    // These are out of line because a variant of so many kinds is slow to compile.
    Value();
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Value(std::nullptr_t) : Value() {}
    template <Simple T>
    Value(T value) : _value(std::in_place_type<T>, std::move(value)) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    /// A null pointer gives the null value.
    template <Node T>
    Value(std::shared_ptr<T> node) : Value() {
        using Stored = std::conditional_t<std::derived_from<T, IStorable>, StorablePtr, std::shared_ptr<T>>;
        if (node)
            _value.emplace<Stored>(std::move(node));
    }
    template <CopiedStorable T>
    Value(T object) : Value(std::make_shared<T>(std::move(object))) {}

    bool IsNull() const { return _value.index() == 0; }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(_value);
    }
    /// Null for a value of another kind.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&_value);
    }
    /// Throws `InvalidCastError` for a value of another kind.
    template <class T>
    const T& As() const {
        if (!Is<T>())
            ThrowNotA(KindNameOf<T>());
        return *If<T>();
    }
    /// Null unless it is a storable of that class.
    template <std::derived_from<IStorable> T>
    std::shared_ptr<T> IfStorable() const {
        return Is<StorablePtr>() ? std::dynamic_pointer_cast<T>(*If<StorablePtr>()) : nullptr;
    }
    /// Nothing for a value of another kind. `T` is a simple kind, a node pointer, a storable or a pointer to one.
    template <class T>
    std::optional<T> Try() const {
        if constexpr (std::derived_from<T, IStorable>) {
            const std::shared_ptr<T> object = IfStorable<T>();
            return object ? std::optional<T>(*object) : std::nullopt;
        } else if constexpr (std::convertible_to<T, StorablePtr>) {
            const T object = IfStorable<typename T::element_type>();
            return object ? std::optional<T>(object) : std::nullopt;
        } else {
            return Is<T>() ? std::optional<T>(*If<T>()) : std::nullopt;
        }
    }
    const Variant& Contents() const { return _value; }

    /// These convert between numbers, booleans and texts, rounding halves to even, and throw where they cannot.
    bool ToBoolean() const;
    std::int32_t ToInt32() const { return Decimal(ToInt64()).ToInt32(); }
    std::int64_t ToInt64() const;
    double ToDouble() const;
    Decimal ToDecimal() const;
    /// A node shows as the name of its kind, and null as nothing.
    std::string ToString() const;

    std::string_view KindName() const { return KindName(_value.index()); }
    template <class T>
    static std::string_view KindNameOf() {
        constexpr bool IsStorable = std::derived_from<T, IStorable> || std::convertible_to<T, StorablePtr>;
        return KindName(IndexOf<std::conditional_t<IsStorable, StorablePtr, T>>(static_cast<Variant*>(nullptr)));
    }
    [[noreturn]] void ThrowNotA(std::string_view kind) const;

    /// Of the same kind and equal; dictionaries, lists and arrays are equal only to themselves.
    friend bool operator==(const Value& a, const Value& b);

private:
    static std::string_view KindName(std::size_t index);
    template <class T, class... Kinds>
    static constexpr std::size_t IndexOf(std::variant<Kinds...>*) {
        std::size_t index = 0;
        ((std::same_as<T, Kinds> || (++index, false)) || ...);
        return index;
    }

    Variant _value;
};

DictionaryPtr NewDictionary(std::initializer_list<Dictionary::value_type> entries = {});
ListPtr NewList(std::initializer_list<Value> items = {});

} // namespace Save
