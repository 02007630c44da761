/*
 * Runs the hooks of the scene's components: once a frame through Update, and all at once for
 * pause, focus and quit. A newly enabled component waits in one list for its start, which moves it
 * into the update lists it wants. Destruction is queued too and carried out at the end of the
 * frame. The lists hold handles, so an entry whose component has gone is noticed and passed over.
 * Hooks may add to these lists while they are being worked through, and each pass has its own way
 * of coping with that.
 */
#include "engine/scene/Runtime.h"

#include "base/Immortal.h"
#include "base/Log.h"
#include "engine/Time.h"
#include "engine/scene/ComponentIndex.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <utility>

namespace Engine {

Runtime& Runtime::Get() {
    static Immortal<Runtime> runtime;
    return *runtime;
}

void Runtime::Update() {
    Scenes::ProcessRequests();
    RunStarts();
    RunUpdates(_updating, &Component::_update, &Component::OnUpdate);
    // Routines resume after the updates and before the second round of starts, so whatever either
    // of them makes is started in this frame.
    _routines.ResumeAll();
    // What this frame has made is started before it is first drawn.
    RunStarts();
    RunUpdates(_lateUpdating, &Component::_lateUpdate, &Component::OnLateUpdate);
    // Destroys come last, so something doomed during this frame's updates can still get its late
    // update.
    RunDestroys();
}

template <class... Args>
void Runtime::SendToAll(Component::Broadcast broadcast, void (Component::*hook)(Args...), Args... args) {
    for (Component* component : ComponentIndex::Get().Listeners(broadcast))
        Log::Guard([&] { (component->*hook)(args...); });
}

void Runtime::SendPause(bool paused) {
    SendToAll(Component::Broadcast::Pause, &Component::OnPause, paused);
}

void Runtime::SendFocus(bool focused) {
    SendToAll(Component::Broadcast::Focus, &Component::OnFocus, focused);
}

void Runtime::Quit() {
    // The flag is raised before any hook runs, so a call to Quit from within one returns at once.
    if (std::exchange(_isQuitting, true))
        return;
    // The quit hooks run while the loaded scenes still have their objects.
    SendToAll(Component::Broadcast::Quit, &Component::OnQuit);
    Scenes::UnloadAll();
    _routines = {};
}

// Called twice in a component's life at the least: when it is first enabled, which only queues its
// start, and again from RunStarts, which enlists it for updates.
void Runtime::Schedule(Component& component) {
    if (!component._isStarted) {
        _unstarted.emplace_back(component);
        return;
    }
    const auto enlist = [&](ComponentList& list, Component::Listing& listing) {
        // isListed keeps a component from being listed twice, as when it is disabled and enabled
        // again before the pass has dropped its old entry.
        if (listing.isWanted && !std::exchange(listing.isListed, true))
            list.emplace_back(component);
    };
    enlist(_updating, component._update);
    enlist(_lateUpdating, component._lateUpdate);
}

void Runtime::DestroyLater(Component& component) {
    _doomedComponents.emplace_back(component);
}

void Runtime::DestroyLater(Object& object, float delay) {
    _doomedObjects.push_back({object, Time::Now() + delay});
}

void Runtime::DestroyNow(const std::vector<Object*>& objects) {
    // All are disabled before any is destroyed, and destroyed before any is freed, so hooks can still reach each other.
    const std::vector<Handle<Object>> handles(objects.begin(), objects.end());
    // The flags are set on all the objects before the first RefreshActivity, whose hooks can then
    // tell that the others are going too.
    for (Object* object : objects)
        object->_isDestroying = object->_isDestroyed = true;
    for (Object* object : objects)
        object->RefreshActivity();
    for (const Object* object : objects)
        for (Component* component : object->GetAllInChildren<Component>(Inactive::Include))
            // An ancestor's hook may just have moved it to safety.
            if (component->IsDestroying())
                Finish(*component);
    // One may be the ancestor of another.
    for (const Handle<Object>& object : handles | std::views::reverse)
        if (object)
            object->Detach();
}

void Runtime::RunStarts() {
    // Starts make further components, which start in this same pass.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        // A component enabled twice before its start is in the list twice; the second entry stops
        // here, because _isStarted is set by then.
        if (!component || !component->_isAwake || component->_isStarted || component->IsDestroying())
            continue;
        // This must come before Schedule, which would otherwise queue the component for another
        // start instead of its updates.
        component->_isStarted = true;
        Schedule(*component);
        Log::Guard([&] { component->OnStart(); });
    }
    _unstarted.clear();
}

void Runtime::RunUpdates(ComponentList& list, Component::Listing Component::*listing, void (Component::*hook)()) {
    // Those enabled during the pass wait for the next one.
    constexpr std::size_t Ahead = 8;
    // Hooks may append to the list and move its storage, hence the index and the count taken
    // beforehand. With 10 entries, the first two turns fetch entries 8 and 9 ahead, and the rest
    // fetch nothing.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        // The components lie apart in memory: the next ones are asked for while this one runs.
        if (i + Ahead < count)
            if (const Component* next = list[i + Ahead].Get())
                __builtin_prefetch(next);
        if (Component* component = list[i].Get(); component && component->_isAwake)
            Log::Guard([&] { (component->*hook)(); });
    }

    // Entries are dropped only after the loop, so no index shifts under it. Clearing isListed for
    // a dropped component lets Schedule list it again later.
    std::erase_if(list, [&](const Handle<Component>& handle) {
        Component* component = handle.Get();
        if (!component)
            return true;
        Component::Listing& state = component->*listing;
        state.isListed = state.isWanted && component->_isAwake;
        return !state.isListed;
    });
}

void Runtime::RunDestroys() {
    // Destruction hooks may doom more.
    while (true) {
        std::vector<Object*> objects;
        std::erase_if(_doomedObjects, [&](const Doomed& doomed) {
            // An object doomed at 5.0 with a delay of 2 stays until the clock reads 7.0 or more.
            // One that has already gone is dropped without waiting.
            if (doomed.object && doomed.time > Time::Now())
                return false;
            if (doomed.object)
                objects.push_back(doomed.object.Get());
            return true;
        });
        if (objects.empty() && _doomedComponents.empty())
            return;

        // The list is emptied before the hooks run, so components they doom go into a fresh one
        // for the next round.
        for (const Handle<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) {
                Finish(*component);
                component->Owner().Free(*component);
            }
        }
        DestroyNow(objects);
    }
}

void Runtime::Finish(Component& component) {
    // A component doomed by itself and also along with its object gets here twice, but is finished
    // once.
    if (std::exchange(component._isDestroyed, true))
        return;
    component.Refresh();
    // One that was never created gets no OnDestroy.
    if (component._isCreated)
        Log::Guard([&] { component.OnDestroy(); });
}

} // namespace Engine
