#pragma once

#include "base/Handle.h"

#include <memory>
#include <typeinfo>

namespace TALMO::Core {

/// Maps a type to the one object that serves as it. The type is the one given in angle brackets, whatever the object's
/// own. Registering twice is logged and keeps the first.
class ServiceLocator {
public:
    /// The locator shares in the service for the rest of the process.
    template <class T>
    static void RegistorServiceObject(std::type_identity_t<std::shared_ptr<T>> service) {
        Register(typeid(T), {service.get(), service, {}});
    }
    /// For a service that a scene owns. Its registration ends when it is destroyed.
    template <class T>
    static void RegistorServiceObject(std::type_identity_t<Handle<T>> service) {
        Register(typeid(T), {service.Get(), nullptr, service.Id()});
    }
    template <class T>
    static void UnregisterServiceObject() {
        Unregister(typeid(T));
    }

    /// Null when there is none, with a warning if there never was.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Find(typeid(T), true));
    }
    template <class T>
    static bool WasRegistered() {
        return Find(typeid(T), false) != nullptr;
    }

private:
    struct Registration {
        bool IsAlive() const { return !id.IsSet() || id.IsAlive(); }

        void* service;
        std::shared_ptr<void> share;
        ObjectId id;
    };
    struct Registry;

    static Registry& TheRegistry();
    static void Register(const std::type_info& type, Registration registration);
    static void Unregister(const std::type_info& type);
    static void* Find(const std::type_info& type, bool warns);
};

} // namespace TALMO::Core
