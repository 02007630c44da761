#pragma once

#include "engine/scene/Object.h"

#include <typeindex>
#include <unordered_map>

namespace Engine {

/// Every component, sorted by its class, so that finding those of a type does not look at the others. It numbers the
/// classes, which lets `Component::As` remember what a cast gives for each.
class ComponentIndex {
public:
    using Test = bool (*)(Component*);

    static ComponentIndex& Get();

    void Add(Component& component);
    void Remove(Component& component);
    /// Those in scenes whose class passes the test, oldest first.
    std::vector<Component*> Find(Test isOfType, Inactive inactive);
    /// The created components of active objects whose class may listen to the hook, oldest first.
    std::vector<Component*> Listeners(Component::Broadcast hook);
    /// The class overrides nothing of the hook, so calling its components can be skipped.
    void TurnDeaf(std::uint32_t classNumber, Component::Broadcast hook);

private:
    using Bucket = std::vector<Component*>;
    enum class Verdict : char { Unknown, Matches, Differs };

    Bucket& BucketOf(Component& component);

    std::vector<Bucket> _buckets;
    /// For each bucket, the broadcasts that its class is known not to listen to, as bits.
    std::vector<std::uint8_t> _deafTo;
    std::unordered_map<std::type_index, std::uint32_t> _classNumbers;
    /// For each test, what it said of each bucket.
    std::unordered_map<Test, std::vector<Verdict>> _verdicts;
    std::uint64_t _nextSerial = 0;
};

/// The components of a class or its subclasses in all scenes, oldest first, created or not.
template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    for (Component* component :
         ComponentIndex::Get().Find([](Component* c) { return c->As<T>() != nullptr; }, inactive))
        found.push_back(component->As<T>());
    return found;
}

template <class T>
T* Find(Inactive inactive = Inactive::Skip) {
    const std::vector<T*> found = FindAll<T>(inactive);
    return found.empty() ? nullptr : found.front();
}

} // namespace Engine
