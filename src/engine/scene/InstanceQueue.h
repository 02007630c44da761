#pragma once

#include "engine/scene/Template.h"

#include <deque>

namespace Engine {

/// Instances of a template that wait, inactive and where they were, to be used again.
class InstanceQueue {
public:
    explicit InstanceQueue(Template source) : _template(std::move(source)) {}

    /// Activates the one that has waited longest, or makes a new one under `parent`.
    Object& Pop(Object& parent) {
        if (_idle.empty())
            return _template.Instantiate(&parent);
        Object& instance = *_idle.front();
        _idle.pop_front();
        instance.SetActive(true);
        return instance;
    }

    void Push(Object& instance) {
        instance.SetActive(false);
        _idle.emplace_back(instance);
    }

private:
    Template _template;
    std::deque<Handle<Object>> _idle;
};

} // namespace Engine
