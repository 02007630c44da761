/*
 * Keeps three tables that tie saved names to classes: from name to factory, from alias to name,
 * and from C++ type back to name. Register fills the first and last together, so that saving by
 * NameOf and loading by Create agree on one name. Lookups by object go by its dynamic type, so a
 * subclass needs its own entry.
 */
#include "base/save/StorableRegistry.h"

#include "base/Immortal.h"
#include "base/TypeName.h"

#include <fmt/format.h>

#include <typeindex>

namespace Save::StorableRegistry {
namespace {

struct Tables {
    OrderedMap<std::string, Factory> factories;
    OrderedMap<std::string, std::string> aliases;
    OrderedMap<std::type_index, std::string> names;
};

// A static inside a function is built at first use, so registrations that run before `main` find
// the tables whatever order the source files initialize in.
Tables& TheTables() {
    static Immortal<Tables> tables;
    return *tables;
}

} // namespace

void Register(std::string fullName, const std::type_info& type, Factory create) {
    TheTables().factories.Set(fullName, create);
    TheTables().names.Set(type, std::move(fullName));
}

void AddAlias(std::string alias, std::string fullName) {
    if (alias.empty())
        throw Error(
            fmt::format("Found a StorableAlias for {} with a FullName that is null or an empty string.", fullName));
    if (!TheTables().aliases.TryAdd(alias, fullName))
        throw Error(fmt::format("Duplicate StorableAlias found: {} is registered as alias for both {} and {}.", alias,
                                TheTables().aliases.At(alias), fullName));
}

// Follows one alias only, and an alias wins over a class of the same name.
StorablePtr Create(std::string_view name) {
    const std::string* fullName = TheTables().aliases.Find(name);
    const Factory* create = TheTables().factories.Find(fullName ? *fullName : name);
    return create ? (*create)() : nullptr;
}

bool IsRegistered(const IStorable& object) {
    return TheTables().names.Contains(typeid(object));
}

const std::string& NameOf(const IStorable& object) {
    if (const std::string* name = TheTables().names.Find(typeid(object)))
        return *name;
    throw FormatError(
        fmt::format("Can't serialize object {} because it does not implement IStorable.", TypeName(typeid(object))));
}

} // namespace Save::StorableRegistry
