#pragma once

#include "engine/scene/Template.h"

#include <deque>
#include <span>

namespace KVB {

/// Keeps instances of one template, inactive under its own object, to lend them out. It never destroys one.
class ObjectPool final : public Engine::Component {
public:
    ObjectPool(Engine::Template source, int initialPoolCount)
        : _template(std::move(source)), _initialPoolCount(initialPoolCount) {}

    /// The instance that has waited longest, active and under `parent`. An empty pool warns and makes a new one.
    Engine::Object& Pop(Engine::Object& parent);
    template <class T>
    T& Pop(Engine::Object& parent) {
        return Pop(parent).Require<T>();
    }

    void Push(Engine::Object& instance);
    void Push(std::span<const Handle<Engine::Object>> instances);

    int AvailableInstances() const { return static_cast<int>(_available.size()); }
    int ClaimedInstances() const { return static_cast<int>(_claimed.size()); }
    int TotalInstances() const { return AvailableInstances() + ClaimedInstances(); }

private:
    void OnCreate() override;
    void AddInstance();

    Engine::Template _template;
    int _initialPoolCount;
    std::deque<Handle<Engine::Object>> _available;
    std::vector<Handle<Engine::Object>> _claimed;
};

} // namespace KVB
