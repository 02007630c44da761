#pragma once

#include "game/interface/layout/CellGridLayoutGroup.h"
#include "game/interface/layout/ObjectPool.h"

namespace KVB {

/// The content of a scroll view that shows many items with a few instances. It is as large as all the items together,
/// and as it scrolls, binds the instances to the items that are in view and moves them to their cells.
///
/// With fixed columns it scrolls vertically and hangs from its viewport's top; with fixed rows it scrolls horizontally
/// and starts at the left, or at the right in a language that reads from right to left.
class RecyclerGridLayoutGroup final : public CellGridLayoutGroup {
public:
    using RecyclerConstraint = GridConstraint;
    enum class Corner { UpperLeft };
    /// Makes an instance show the item of that index. False hides it, as for an index past the last item.
    using InitCallback = Delegate<bool(Engine::Object&, int)>;

    /// Items fill lines that run along `startAxis`. The instances must cover the viewport and two more lines.
    RecyclerGridLayoutGroup(const GridShape& shape, Engine::UI::Axis startAxis, int recyclerChildCount,
                            Handle<ObjectPool> objectPool = {});

    Corner StartCorner() const { return Corner::UpperLeft; }
    Engine::UI::Axis StartAxis() const { return _startAxis; }
    /// The number of live instances.
    int RecyclerChildCount() const { return _recyclerChildCount; }
    void SetRecyclerChildCount(int count) { SetLayoutProperty(_recyclerChildCount, std::max(count, 1)); }
    /// The number of items.
    int MaxChildren() const { return _maxChildren; }
    void SetMaxChildren(int count) { SetLayoutProperty(_maxChildren, std::max(count, 1)); }

    /// Shows a new list; `PushInstances` comes first.
    void Init(int maxChildren, InitCallback initCallback);
    void Init(int maxChildren, Handle<ObjectPool> objectPool, InitCallback initCallback);
    /// With children of the group in place of a pool's instances.
    void Init(int maxChildren, std::vector<Handle<Engine::Object>> instances, InitCallback initCallback);
    void PushInstances();

    /// Moves the content so that this much of it has scrolled out of view.
    void SetPosition(float position);
    /// Scrolls by `index` lines.
    void ScrollToElement(int index);

    void Arrange(Engine::UI::Axis axis) override;

private:
    struct Slot {
        Handle<Engine::Object> instance;
        int item = -1;
    };

    // After the updates, like the scroll view's own movement.
    void OnLateUpdate() override;
    int CellCount() const override { return _maxChildren; }

    Engine::UI::Axis ScrollAxis() const;
    /// Sideways, in a language that reads from right to left: the first item is on the right.
    bool RunsRightToLeft() const;
    void Begin(int maxChildren, InitCallback initCallback);
    void ReportShortage(Log::Level level, int found) const;
    void UpdateInstances();

    Engine::UI::Axis _startAxis;
    int _recyclerChildCount;
    int _maxChildren = 1;
    Handle<ObjectPool> _objectPool;
    InitCallback _initCallback;
    std::vector<Slot> _slots;
    float _lastPosition = 0;
    /// The item of the first slot.
    int _startIndex = 0;
};

} // namespace KVB
