/*
 * Keeps one table for the whole process from a type to its service, behind the typed templates of
 * the header. An entry with an object's id counts only while that object lives, and a dead one is
 * dropped when a lookup or a new registration meets it.
 */
#include "framework/services/ServiceLocator.h"

#include "base/Immortal.h"
#include "base/Log.h"
#include "base/TypeName.h"

#include <typeindex>
#include <unordered_map>

namespace TALMO::Core {

struct ServiceLocator::Registry : std::unordered_map<std::type_index, Registration> {};

ServiceLocator::Registry& ServiceLocator::TheRegistry() {
    // As a local static it exists from the first call on, even one made during static
    // initialisation.
    static Immortal<Registry> registry;
    return *registry;
}

void ServiceLocator::Register(const std::type_info& type, Registration registration) {
    if (!registration.service) {
        Log::Error("Trying to bind null object to {}!", TypeName(type));
        return;
    }
    if (const auto old = TheRegistry().find(type); old != TheRegistry().end()) {
        if (old->second.IsAlive()) {
            Log::Error("Interface {} already registored with service locator!", TypeName(type));
            return;
        }
        Log::Warning("The object registered for {} was destroyed, and is removed from the registry.", TypeName(type));
    }
    TheRegistry().insert_or_assign(type, std::move(registration));
}

void ServiceLocator::Unregister(const std::type_info& type) {
    if (!TheRegistry().extract(type))
        Log::Warning("Interface {} was not registered with service locator!", TypeName(type));
}

void* ServiceLocator::Find(const std::type_info& type, bool warns) {
    const auto found = TheRegistry().find(type);
    if (found == TheRegistry().end()) {
        if (warns)
            Log::Warning("Could not find Service of type \"{}\", returning default.", TypeName(type));
        return nullptr;
    }
    if (found->second.IsAlive())
        return found->second.service;
    // The entry of a destroyed service goes without a warning, and later lookups treat the type as
    // unregistered.
    TheRegistry().erase(found);
    return nullptr;
}

} // namespace TALMO::Core
