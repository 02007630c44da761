/*
 * Lends out instances of a template and takes them back. Each handle sits in `_available` or
 * `_claimed`, and `Pop` and `Push` move it between the two. `Pop` takes from the front and `Push`
 * adds at the back, so use rotates through the instances.
 */
#include "game/interface/layout/ObjectPool.h"

#include "base/Log.h"

namespace KVB {

Engine::Object& ObjectPool::Pop(Engine::Object& parent) {
    if (_available.empty()) {
        Log::Warning(
            "Failed to pop an instance from the Pool, no more instances available. - Instantiating a new one !");
        // Leaves one entry in `_available`, which the code below relies on.
        AddInstance();
    }
    Engine::Object& instance = *_claimed.emplace_back(_available.front());
    _available.pop_front();
    instance.SetActive(true);
    instance.SetParent(&parent);
    return instance;
}

void ObjectPool::Push(Engine::Object& instance) {
    // The number of erased handles doubles as the test that this pool had lent the instance out.
    if (std::erase(_claimed, Handle(instance)) > 0) {
        // Back under the pool's own object, so it no longer hangs from the borrower's parent.
        instance.SetParent(&Owner());
        instance.SetActive(false);
        _available.emplace_back(instance);
    } else if (std::ranges::count(_available, Handle(instance)) > 0) {
        Log::Warning("Failed to push '{}' back to the pool, it was never popped!", instance.Name());
    } else {
        Log::Warning("Failed to push '{}' back to the pool, it doesn't belong to this ObjectPool!", instance.Name());
    }
}

void ObjectPool::Push(std::span<const Handle<Engine::Object>> instances) {
    for (const Handle<Engine::Object>& instance : instances)
        Push(*instance);
}

void ObjectPool::OnCreate() {
    for (int i = 0; i < _initialPoolCount; ++i)
        AddInstance();
}

void ObjectPool::AddInstance() {
    Engine::Object& instance = _template.Instantiate(&Owner());
    instance.SetActive(false);
    _available.emplace_back(instance);
}

} // namespace KVB
