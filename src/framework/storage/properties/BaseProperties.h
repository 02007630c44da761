#pragma once

#include "base/Enum.h"
#include "framework/storage/properties/PropertiesDictionary.h"
#include "framework/storage/properties/PropertyValues.h"

#include <any>
#include <map>
#include <typeindex>

namespace KVB {

/// Typed access to the values under one base key of a balance table, which must outlive it.
///
/// A value that is missing or malformed gives the default. `optional` only says that a missing one is not worth a line
/// in the log; a malformed one is always an error there.
class BaseProperties {
public:
    static constexpr std::string_view TypeKey = "type";

    BaseProperties(const PropertiesDictionary& table, std::string baseKey);
    virtual ~BaseProperties() = default;

    const std::string& BaseKey() const { return _baseKey; }
    /// Which kind of object the base key describes; may be empty.
    const std::string& Type() const { return _type; }
    bool HasProperty(std::string_view key) const { return _table.HasKey(_baseKey, key); }

    /// `T` is anything that `PropertyValues::Parse` reads.
    template <class T>
    T GetProperty(std::string_view key, T defaultValue = {}, bool optional = false) const {
        const std::any* value = Find(
            key, typeid(T), [](std::string_view text) -> std::any { return PropertyValues::Parse<T>(text); }, optional);
        return value ? std::any_cast<T>(*value) : std::move(defaultValue);
    }

    /// The member with the value 0 is the default.
    template <Enum::Scoped E>
    E GetEnum(std::string_view key, bool optional = false) const {
        const std::string text = GetText(key, optional);
        const std::optional<E> member = Enum::TryParse<E>(text);
        if (!member && !text.empty())
            ReportBadName(key, text, std::nullopt);
        return member.value_or(E{});
    }
    /// Leaves out what it cannot read.
    template <Enum::Scoped E>
    std::vector<E> GetEnumList(std::string_view key, bool optional = false) const {
        const auto names = GetProperty<Texts>(key, {}, optional);
        std::vector<E> members;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (const std::optional<E> member = Enum::TryParse<E>(names[i]))
                members.push_back(*member);
            else
                ReportBadName(key, names[i], i);
        }
        return members;
    }

    // These read base keys, and turn each into its object with `registry.GetProperties<T>(baseKey)`, which gives a
    // pointer that is null when there is none.

    template <class T, class Registry>
    auto GetProperties(std::string_view key, Registry& registry, bool optional = false) const {
        const std::string baseKey = GetText(key, optional);
        return baseKey.empty() ? nullptr : registry.template GetProperties<T>(baseKey);
    }
    /// Leaves out the base keys that have no object.
    template <class T, class Registry>
    auto GetPropertiesList(std::string_view key, Registry& registry, bool optional = false) const {
        auto objects = Resolve<T>(GetProperty<Texts>(key, {}, optional), registry);
        std::erase(objects, nullptr);
        return objects;
    }
    /// Keeps a null for each base key that has no object.
    template <class T, class Registry>
    auto GetPropertiesJaggedList(std::string_view key, Registry& registry, bool optional = false) const {
        return PropertyValues::Detail::ParseEach(GetProperty<std::vector<Texts>>(key, {}, optional),
                                                 [&](const Texts& row) { return Resolve<T>(row, registry); });
    }

private:
    using Texts = std::vector<std::string>;

    template <class T, class Registry>
    static auto Resolve(const Texts& baseKeys, Registry& registry) {
        return PropertyValues::Detail::ParseEach(
            baseKeys, [&](const std::string& baseKey) { return registry.template GetProperties<T>(baseKey); });
    }

    std::string GetText(std::string_view key, bool optional) const {
        return GetProperty<std::string>(key, {}, optional);
    }
    /// Parses a value the first time that it is asked for as this type. Null, and logged, when there is none.
    const std::any* Find(std::string_view key, const std::type_info& type, std::any (*parse)(std::string_view),
                         bool optional) const;
    void ReportBadName(std::string_view key, std::string_view name, std::optional<std::size_t> index) const;

    const PropertiesDictionary& _table;
    std::string _baseKey;
    mutable std::map<std::pair<std::string, std::type_index>, std::any> _cache;
    std::string _type;
};

} // namespace KVB
