#pragma once

#include "base/Event.h"
#include "engine/ui/Anchor.h"

namespace Engine {
class Object;
}

namespace Engine::UI {

/// What something needs along one axis. Negative stands for "no opinion".
struct SizeRequest {
    float min = -1;
    float preferred = -1;
    /// Its share of whatever room is left over.
    float flexible = -1;
};

/// A component with a say in its object's size.
class ILayoutElement {
public:
    /// Heights are asked for once the widths have been settled.
    virtual SizeRequest Measure(Axis axis) const = 0;
    /// Of the components of one object, the highest priority that has an opinion decides.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~ILayoutElement() = default;
};

/// Sizes and places rectangles, in passes: all widths are measured from the leaves up and set from the root down, and
/// then all heights. Only trees that have been marked are laid out.
namespace Layout {

/// What the components of an object ask for together; never negative.
SizeRequest Measure(const Object& object, Axis axis);

/// Something that the object's size or its children's places depend on has changed.
void MarkDirty(Object& object);
/// Lays out everything that is marked. Runs at the end of each frame, and for whoever needs the result sooner.
void Flush();
/// Whether anything is marked, so that a flush would lay something out.
bool IsPending();
bool IsFlushing();
/// Raised after every flush.
Event<>& Flushed();

} // namespace Layout
} // namespace Engine::UI
