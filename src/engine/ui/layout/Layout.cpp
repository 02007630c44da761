/*
 * Collects the objects whose layout has changed and, on a flush, lays out the trees that they
 * belong to. MarkDirty() fills the list, TakeDirtyRoots() reduces it to distinct roots, and
 * Flush() measures and arranges each root, first in width and then in height. Arranging one tree
 * may mark others, so this goes on in rounds until the list is empty or the limit is reached. All
 * of it shares one unsynchronised state, so the calls belong on one thread.
 */
#include "engine/ui/layout/Layout.h"

#include "base/Immortal.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine::UI::Layout {
namespace {

/// One tree's new size can unsettle a tree inside it. More rounds than this means that two are chasing each other.
constexpr int MaxRounds = 16;

// `dirty` holds handles, so that an object destroyed before the flush is skipped. `current` is the
// root being laid out, and null outside a pass.
struct {
    std::vector<Handle<Object>> dirty;
    const Object* current = nullptr;
    bool isFlushing = false;
} state;

template <class T>
T* Enabled(const Object& object) {
    T* component = object.Get<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

/// The outermost object whose layout takes this one's into account.
Object& RootOf(Object& object) {
    const bool isArranged =
        object.Parent() && Enabled<LayoutGroup>(*object.Parent()) && !LayoutElement::IsIgnored(object);
    return isArranged ? RootOf(*object.Parent()) : object;
}

int DepthOf(const Object* object) {
    return object ? 1 + DepthOf(object->Parent()) : 0;
}

// Children come first, because a group's request is calculated from theirs. An object without a
// group has nothing to store; its elements are asked directly.
void MeasureTree(const Object& object, Axis axis) {
    if (auto* group = Enabled<LayoutGroup>(object)) {
        for (const RectTransform* child : group->LayoutChildren())
            MeasureTree(child->Owner(), axis);
        group->UpdateRequest(axis);
    }
}

// The fitter goes before the group, which divides up the size that the fitter sets, and a group
// places its children before they arrange their own.
void ArrangeTree(const Object& object, Axis axis) {
    if (auto* fitter = Enabled<SizeFitter>(object))
        fitter->Fit(axis);
    if (auto* group = Enabled<LayoutGroup>(object)) {
        group->Arrange(axis);
        for (const RectTransform* child : group->LayoutChildren())
            ArrangeTree(child->Owner(), axis);
    }
}

/// The roots of the marked trees, outer ones first.
std::vector<Object*> TakeDirtyRoots() {
    std::vector<Object*> roots;
    for (const Handle<Object>& object : std::exchange(state.dirty, {}))
        if (object)
            roots.push_back(&RootOf(*object));
    // The id puts equal roots of one depth side by side, as `unique` removes only neighbours.
    std::ranges::sort(roots, {}, [](const Object* root) { return std::pair(DepthOf(root), root->Id()); });
    roots.erase(std::ranges::unique(roots).begin(), roots.end());
    return roots;
}

} // namespace

SizeRequest Measure(const Object& object, Axis axis) {
    constexpr std::array Fields{&SizeRequest::min, &SizeRequest::preferred, &SizeRequest::flexible};
    SizeRequest total{0, 0, 0};
    // Each field is decided by itself. An empty priority ranks below any number, so the first
    // opinion always counts. If a label prefers 80 at priority 0 and a LayoutElement prefers 50 at
    // priority 1 without a minimum, the result is 50, with the label's minimum.
    std::array<std::optional<int>, Fields.size()> priorities;
    for (const Component& component : object.Components()) {
        const auto* element = component.As<ILayoutElement>();
        if (!element || !component.IsEnabled())
            continue;
        const SizeRequest request = element->Measure(axis);
        const int priority = element->LayoutPriority();
        for (std::size_t i = 0; i < Fields.size(); ++i) {
            if (request.*Fields[i] < 0 || priority < priorities[i])
                continue;
            total.*Fields[i] =
                priority > priorities[i] ? request.*Fields[i] : std::max(total.*Fields[i], request.*Fields[i]);
            priorities[i] = priority;
        }
    }
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

void MarkDirty(Object& object) {
    // What the pass itself changes within its own tree is no news to it.
    if (object.IsActiveInHierarchy() && (!state.current || state.current != &RootOf(object)))
        state.dirty.emplace_back(object);
}

void Flush() {
    // A flush called from within a flush, or by a listener of Flushed(), returns at once; what is
    // marked by then is not yet laid out.
    if (std::exchange(state.isFlushing, true))
        return;
    // Whatever is still marked after the last round stays in the list for the next flush.
    for (int round = 0; round < MaxRounds && !state.dirty.empty(); ++round) {
        for (const Object* root : TakeDirtyRoots()) {
            state.current = root;
            Log::Guard([&] {
                for (const Axis axis : BothAxes) {
                    MeasureTree(*root, axis);
                    ArrangeTree(*root, axis);
                }
            });
        }
    }
    // Cleared before the event, so that what listeners mark in the last tree is not ignored.
    state.current = nullptr;
    Flushed()();
    state.isFlushing = false;
}

bool IsPending() {
    return !state.dirty.empty();
}

bool IsFlushing() {
    return state.isFlushing;
}

Event<>& Flushed() {
    static Immortal<Event<>> flushed;
    return *flushed;
}

} // namespace Engine::UI::Layout
