/*
 * Files components under a number for their exact class, so a search tests one member of a class
 * and takes or skips the others with it. Add numbers a class on first sight, and the buckets, deaf
 * bits and verdicts are all indexed by that number. Serials grow with each Add and restore the
 * order of age, which buckets lose on removal.
 */
#include "engine/scene/ComponentIndex.h"

#include "base/Immortal.h"

#include <algorithm>

namespace Engine {

ComponentIndex& ComponentIndex::Get() {
    static Immortal<ComponentIndex> index;
    return *index;
}

void ComponentIndex::Add(Component& component) {
    Bucket& bucket = BucketOf(component);
    component._serial = _nextSerial++;
    component._indexPosition = bucket.size();
    bucket.push_back(&component);
}

void ComponentIndex::Remove(Component& component) {
    Bucket& bucket = BucketOf(component);
    // The last entry fills the gap, so nothing else shifts: taking A from A, B, C leaves C, B, and
    // C's stored position becomes 0.
    bucket.back()->_indexPosition = component._indexPosition;
    bucket[component._indexPosition] = bucket.back();
    bucket.pop_back();
}

std::vector<Component*> ComponentIndex::Find(Test isOfType, Inactive inactive) {
    std::vector<Verdict>& verdicts = _verdicts[isOfType];
    // Classes numbered since this test last ran start as Unknown, and an empty bucket stays so
    // until it has a component to test.
    verdicts.resize(_buckets.size());

    std::vector<Component*> found;
    for (std::size_t i = 0; i < _buckets.size(); ++i) {
        if (verdicts[i] == Verdict::Unknown && !_buckets[i].empty())
            verdicts[i] = isOfType(_buckets[i].front()) ? Verdict::Matches : Verdict::Differs;
        if (verdicts[i] != Verdict::Matches)
            continue;
        for (Component* component : _buckets[i]) {
            const Object& owner = component->Owner();
            if (owner.IsActiveInHierarchy() || (inactive == Inactive::Include && owner.OwningScene()))
                found.push_back(component);
        }
    }
    std::ranges::sort(found, {}, &Component::_serial);
    return found;
}

std::vector<Component*> ComponentIndex::Listeners(Component::Broadcast hook) {
    const auto bit = static_cast<std::uint8_t>(hook);
    std::vector<Component*> found;
    for (std::size_t i = 0; i < _buckets.size(); ++i) {
        if (_deafTo[i] & bit)
            continue;
        for (Component* component : _buckets[i])
            if (component->_isCreated && component->Owner().IsActiveInHierarchy())
                found.push_back(component);
    }
    std::ranges::sort(found, {}, &Component::_serial);
    return found;
}

void ComponentIndex::TurnDeaf(std::uint32_t classNumber, Component::Broadcast hook) {
    _deafTo[classNumber] |= static_cast<std::uint8_t>(hook);
}

ComponentIndex::Bucket& ComponentIndex::BucketOf(Component& component) {
    if (component._class == Component::Unnumbered) {
        // The next number is the count of buckets, so a new class must append to both lists to
        // keep them aligned.
        const auto [entry, isNew] =
            _classNumbers.try_emplace(typeid(component), static_cast<std::uint32_t>(_buckets.size()));
        if (isNew) {
            _buckets.emplace_back();
            _deafTo.push_back(0);
        }
        component._class = entry->second;
    }
    return _buckets[component._class];
}

} // namespace Engine
