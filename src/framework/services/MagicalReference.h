#pragma once

#include "engine/scene/ComponentIndex.h"

/// The first component of a type in the loaded scenes, looked up when first needed and again once it is destroyed.
template <class T>
class MagicalReference {
public:
    /// Null while there is none.
    const Handle<T>& Reference() const {
        if (!_cached)
            _cached = Engine::Find<T>();
        return _cached;
    }
    const Handle<T>& operator->() const { return Reference(); }

private:
    mutable Handle<T> _cached;
};
