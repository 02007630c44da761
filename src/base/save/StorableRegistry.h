#pragma once

#include "base/save/SaveValue.h"

#include <typeinfo>

/// The storable classes, under the names that files know them by. The names are written out here and never taken from
/// the compiler, so a class can move or be renamed without losing what was saved.
namespace Save::StorableRegistry {

using Factory = StorablePtr (*)();

void Register(std::string fullName, const std::type_info& type, Factory create);

template <std::derived_from<IStorable> T>
void Register(std::string fullName) {
    Register(std::move(fullName), typeid(T), []() -> StorablePtr { return std::make_shared<T>(); });
}

/// Registers a class before `main`, so that no file is read without it. It belongs in the class's own source file:
/// `const Save::StorableRegistry::Entry<Day> registration("TALMOEngine.Daily+Day");`
template <std::derived_from<IStorable> T>
struct Entry {
    explicit Entry(std::string fullName) { Register<T>(std::move(fullName)); }
};

/// Lets records that were written under a former name be read. Throws for an empty alias or one that is taken.
void AddAlias(std::string alias, std::string fullName);

/// A new object of the class of that name or alias; null when there is none.
StorablePtr Create(std::string_view name);
bool IsRegistered(const IStorable& object);
/// Throws `FormatError` for a class that was never registered.
const std::string& NameOf(const IStorable& object);

} // namespace Save::StorableRegistry
