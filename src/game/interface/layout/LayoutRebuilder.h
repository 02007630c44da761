#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/layout/Layout.h"

namespace KVB {

/// Lets a screen that has just appeared make sure of a finished layout before it measures anything.
class LayoutRebuilder : public Tracked {
public:
    explicit LayoutRebuilder(Handle<Engine::Object> object) : _object(object) {}

    /// Starts watching for the next layout pass.
    void Enable() {
        _watch = Engine::UI::Layout::Flushed().Subscribe(Bind(this, [this] { _hasRebuiltLayout = !IsDestroyed(); }));
    }
    void Disable() {
        _watch.Cancel();
        _hasRebuiltLayout = false;
    }
    /// Lays everything out now, unless a pass has run since `Enable` or is running.
    void EnsureLayout() const {
        if (!_hasRebuiltLayout)
            Engine::UI::Layout::Flush();
    }

    Handle<Engine::Object> Target() const { return _object; }
    bool IsDestroyed() const { return !_object; }

private:
    Handle<Engine::Object> _object;
    Subscription _watch;
    bool _hasRebuiltLayout = false;
};

} // namespace KVB
