/*
 * Finds, creates, replaces and releases the one instance of a singleton type, whose state sits in
 * the Slot that is passed in. Obtain tries the slot, then a search of the scenes, then the
 * PersistentManagers scene for a persistent type, and at last a new object. The components reach
 * the same slot from their hooks: Claim enters one as the instance or rejects it, and Vacate
 * empties the slot when the instance goes.
 */
#include "framework/services/SingletonComponent.h"

#include "base/Log.h"
#include "base/TypeName.h"
#include "engine/scene/Scenes.h"

namespace TALMO::Core {

SingletonBase* SingletonBase::Obtain(Slot& slot) {
    if (SingletonBase* instance = slot.instance.Get())
        return instance;
    // Tested after the slot, so an instance that still lives during quit is handed out, and only
    // finding or making another is refused. The warning comes once, until OnQuit or Claim resets
    // its flag.
    if (slot.isQuitting) {
        if (!std::exchange(slot.hasWarnedOfQuit, true))
            Log::Warning("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
                         "returning null.",
                         TypeName(slot.type));
        return nullptr;
    }

    if (Search(slot) > 1) {
        Log::Error("[Singleton] Something went really wrong - there should never be more than 1 singleton! Reopenning "
                   "the scene might fix it.");
        return slot.instance.Get();
    }
    if (slot.isPersistent)
        LoadPersistentManagers(slot);
    if (slot.instance)
        Log::Info("[Singleton] Using instance already created: {}", slot.instance->Owner().Name());
    else
        Create(slot);
    return slot.instance.Get();
}

/// Takes the first one in the scenes for the instance, and tells how many there are.
std::size_t SingletonBase::Search(Slot& slot) {
    const std::vector<Component*> found = Engine::ComponentIndex::Get().Find(slot.isOfType, Engine::Inactive::Skip);
    slot.instance = found.empty() ? nullptr : dynamic_cast<SingletonBase*>(found.front());
    return found.size();
}

void SingletonBase::LoadPersistentManagers(Slot& slot) {
    // The flag is set before the load, and also when the scene is not registered. It is shared by
    // the persistent types, so while it stays set the load is not tried again for another of them.
    if (std::exchange(PersistentManager::SceneWasLoaded, true)) {
        Log::Warning("[Singleton] PersistentManagers scene was already loaded.");
        return;
    }
    if (Engine::Scenes::IsRegistered(PersistentManager::SceneName))
        Engine::Scenes::LoadNow(PersistentManager::SceneName);
    else
        Log::Warning("{} asks for a \"PersistentManagers\" scene, which is not part of the build; an object that "
                     "survives scene switches is created instead.",
                     TypeName(slot.type));
    if (Search(slot) == 0)
        Log::Warning("[Singleton] Loading of PersistentManagers scene did not create instance of {}.",
                     TypeName(slot.type));
}

void SingletonBase::Create(Slot& slot) {
    const std::string type = TypeName(slot.type);
    // A type that is not default constructible ends here: the slot stays empty and Obtain returns
    // null.
    if (!slot.addTo) {
        Log::Error("[Singleton] An instance of {} is needed in the scene, and cannot be created on demand.", type);
        return;
    }
    Engine::Object& object = Engine::Object::Create("(singleton) " + type);
    // The slot is not written here. Obtain reads it right afterwards and counts on the new
    // component's OnCreate having called Claim.
    slot.addTo(object);
    if (!slot.loadsAtRuntime)
        Log::Error("[Singleton] An instance of {} is needed in the scene, so '{}' was created{}.", type, object.Name(),
                   slot.isPersistent ? " and survives scene switches" : "");
}

void SingletonBase::ReportWrongType(const SingletonBase* instance, const std::type_info& wanted) {
    Log::Error("[Singleton] Instance of type {} is not assignable to type {}",
               instance ? TypeName(typeid(*instance)) : "null", TypeName(wanted));
}

void SingletonBase::Claim(Slot& slot) {
    slot.isQuitting = false;
    slot.hasWarnedOfQuit = false;
    if (slot.instance == this) {
        Log::Info("[Singleton] '{}' already is the instance, so it is not made the instance again.", Owner().Name());
        return;
    }

    if (SingletonBase* old = slot.instance.Get()) {
        constexpr std::string_view Note = " An old instance reference was still present; a derived class is likely to "
                                          "have skipped the base OnDestroy.";
        if (!_overrideOldInstance) {
            // Clears this component's valid flag, so that a derived OnCreate can stop and the
            // later Vacate leaves the old instance in the slot. Owner() is used again below, so
            // Destroy must not free the component at once.
            Dismiss();
            Log::Warning("[Singleton] There already exists a {} singleton. The old instance stays in place, though "
                         "derived classes may have reset other values in OnCreate or their constructor. '{}' is "
                         "removed.{}",
                         TypeName(slot.type), Owner().Name(), Note);
            return;
        }
        // With its valid flag cleared, the old component no longer empties the slot in its
        // OnDestroy, when the slot holds the new one.
        const bool tookItsObject = old->Dismiss();
        Log::Warning("[Singleton] There already exists a {} singleton. New instance is used because it has been "
                     "flagged as ForceUse.{}{}",
                     TypeName(slot.type), tookItsObject ? " The old object has been destroyed." : "", Note);
    }

    slot.instance = this;
    if (!slot.isPersistent)
        return;
    if (Owner().Parent())
        Log::Warning("[Singleton] {} survives scene switches, which cannot be promised while it has a parent.",
                     TypeName(slot.type));
    Owner().KeepAcrossScenes();
}

/// Tells whether its object goes too, which it does when it holds nothing else.
bool SingletonBase::Dismiss() {
    _isValidNewInstance = false;
    Destroy();
    // The dismissed component is still counted, so 1 means that it is the only one. With a second
    // component or a child the object stays.
    const bool isAlone = Owner().ChildCount() == 0 && Owner().ComponentCount() == 1;
    if (isAlone)
        Owner().Destroy();
    return isAlone;
}

void SingletonBase::Vacate(Slot& slot) const {
    if (!_isValidNewInstance)
        return;
    if (!slot.instance)
        Log::Warning("[Singleton] The instance of {} is already unset at its destruction.", TypeName(slot.type));
    // From here on the next Obtain searches and creates again, unless OnQuit has set isQuitting.
    slot.instance = nullptr;
}

} // namespace TALMO::Core
