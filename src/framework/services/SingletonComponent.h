#pragma once

#include "engine/scene/ComponentIndex.h"
#include "framework/services/PersistentManager.h"

namespace TALMO::Core {

/// The part of `SingletonComponent` that is the same for every type.
class SingletonBase : public Engine::Component {
public:
    /// Whether it replaces an instance that is already there, instead of giving way to it. Set before it is created.
    void SetOverrideOldInstance(bool overrides) { _overrideOldInstance = overrides; }
    /// False once it has been rejected or replaced.
    bool IsValidNewInstance() const { return _isValidNewInstance; }

protected:
    /// What is known about one singleton type.
    struct Slot {
        const std::type_info& type;
        Engine::ComponentIndex::Test isOfType;
        /// Null for a type that cannot be made without arguments.
        void (*addTo)(Engine::Object&);
        bool isPersistent;
        bool loadsAtRuntime;

        Handle<SingletonBase> instance;
        bool isQuitting = false;
        bool hasWarnedOfQuit = false;
    };

    static SingletonBase* Obtain(Slot& slot);
    static void ReportWrongType(const SingletonBase* instance, const std::type_info& wanted);
    void Claim(Slot& slot);
    void Vacate(Slot& slot) const;

private:
    static std::size_t Search(Slot& slot);
    static void LoadPersistentManagers(Slot& slot);
    static void Create(Slot& slot);
    bool Dismiss();

    bool _overrideOldInstance = false;
    bool _isValidNewInstance = true;
};

/// Base of a manager of which the loaded scenes hold one: `class Harbour final : public SingletonComponent<Harbour>`.
///
/// A class that overrides one of the three hooks calls this one's too. In `OnCreate` it does so first, and goes on only
/// if `IsValidNewInstance()`.
template <class T>
class SingletonComponent : public SingletonBase {
public:
    /// Searches the scenes if need be. Failing that it makes one, and logs an error, since a scene should have held it.
    /// Null once the instance is gone at quit.
    static Handle<T> Instance() { return static_cast<T*>(Obtain(TheSlot())); }

    /// These two never search or create.
    static bool IsAvailable() { return static_cast<bool>(TheSlot().instance); }
    static T* InstanceIfAvailable() { return static_cast<T*>(TheSlot().instance.Get()); }

    /// Null, with an error in the log, when the instance is not a `U`.
    template <class U>
    static Handle<U> InstanceAs() {
        const Handle<T> instance = Instance();
        const Handle<U> converted = instance.template As<U>();
        if (!converted)
            ReportWrongType(instance.Get(), typeid(U));
        return converted;
    }

protected:
    void OnCreate() override { Claim(TheSlot()); }
    void OnQuit() override {
        TheSlot().isQuitting = true;
        TheSlot().hasWarnedOfQuit = false;
    }
    void OnDestroy() override { Vacate(TheSlot()); }

private:
    static Slot& TheSlot() {
        static Slot slot{typeid(T), [](Component* component) { return dynamic_cast<T*>(component) != nullptr; },
                         Adder(), PersistentManager::HasAttribute<T>(), PersistentManager::IsLoadAtRuntime<T>()};
        return slot;
    }
    static auto Adder() -> void (*)(Engine::Object&) {
        if constexpr (std::is_default_constructible_v<T>)
            return [](Engine::Object& object) { object.Add<T>(); };
        return nullptr;
    }
};

} // namespace TALMO::Core
