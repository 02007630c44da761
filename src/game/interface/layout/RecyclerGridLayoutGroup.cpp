/*
 * Shows a long list with a few instances by rebinding them as the content scrolls. An `Init` fills
 * `_slots` and calls `Begin`, which binds the first items. From then on `OnLateUpdate` turns the
 * scroll position into `_startIndex`, `UpdateInstances` gives each slot the item `_startIndex`
 * plus its number, and `Arrange` places the instances by those items. `PushInstances` ends the
 * list and must run before the next `Init`.
 */
#include "game/interface/layout/RecyclerGridLayoutGroup.h"

#include "framework/localization/Cultures.h"

namespace KVB {

using namespace Engine::UI;

RecyclerGridLayoutGroup::RecyclerGridLayoutGroup(const GridShape& shape, Axis startAxis, int recyclerChildCount,
                                                 Handle<ObjectPool> objectPool)
    : CellGridLayoutGroup(shape), _startAxis(startAxis), _recyclerChildCount(std::max(recyclerChildCount, 1)),
      _objectPool(objectPool) {}

// Slots are appended, so any left from an earlier list would stay ahead of the new ones. A short
// pool is only worth a warning, because `Pop` makes what is missing.
void RecyclerGridLayoutGroup::Init(int maxChildren, InitCallback initCallback) {
    ReportShortage(Log::Level::Warning, _objectPool->AvailableInstances());
    for (int i = 0; i < _recyclerChildCount; ++i)
        _slots.push_back({_objectPool->Pop(Owner())});
    Begin(maxChildren, std::move(initCallback));
}

void RecyclerGridLayoutGroup::Init(int maxChildren, Handle<ObjectPool> objectPool, InitCallback initCallback) {
    // Instances of the previous pool must be back by now, since `PushInstances` returns them to
    // whichever pool is set.
    _objectPool = objectPool;
    Init(maxChildren, std::move(initCallback));
}

void RecyclerGridLayoutGroup::Init(int maxChildren, std::vector<Handle<Engine::Object>> instances,
                                   InitCallback initCallback) {
    // An error here, as there is no pool to make up the difference.
    ReportShortage(Log::Level::Error, static_cast<int>(instances.size()));
    // Without a pool, `PushInstances` forgets these instances and leaves them where they are.
    _objectPool = nullptr;
    for (const Handle<Engine::Object>& instance : instances)
        _slots.push_back({instance});
    Begin(maxChildren, std::move(initCallback));
}

void RecyclerGridLayoutGroup::PushInstances() {
    for (const Slot& slot : std::exchange(_slots, {}))
        if (_objectPool && slot.instance)
            _objectPool->Push(*slot.instance);
    // An emptied grid may still be gliding, and has nothing to bind.
    _initCallback = nullptr;
}

void RecyclerGridLayoutGroup::SetPosition(float position) {
    Vector2 place = Transform().AnchoredPosition();
    // Content moves up, or left, as it scrolls; from right to left it moves right, so the sign
    // stays positive. `OnLateUpdate` reads the position with the same signs, and the two must
    // agree. Rebinding is left to it.
    Along(place, ScrollAxis()) = ScrollAxis() == Axis::Y || RunsRightToLeft() ? position : -position;
    Transform().SetAnchoredPosition(place);
}

void RecyclerGridLayoutGroup::ScrollToElement(int index) {
    SetPosition(Pitch(ScrollAxis()) * static_cast<float>(std::clamp(index, 0, _maxChildren - 1)));
}

void RecyclerGridLayoutGroup::Arrange(Axis axis) {
    // The requested size counts all the items, not just the instances, which gives the scroll view
    // its full range.
    Transform().SetSize(axis, Measure(axis).preferred);
    const std::vector<RectTransform*> children = LayoutChildren();
    const Vector2 origin = Origin(static_cast<int>(children.size()), _startAxis);
    for (int position = 0; RectTransform * child : children) {
        const auto slot = std::ranges::find(_slots, Handle(child->Owner()), &Slot::instance);
        // A child without a slot, or whose slot is not bound yet, is placed by its order among the
        // children.
        const int item = slot != _slots.end() && slot->item >= 0 ? slot->item : position;
        const auto [line, inLine] = std::div(item, CellsAlong(_startAxis));
        const Vector2 cell(static_cast<float>(inLine), static_cast<float>(line));
        Vector2 place = _startAxis == Axis::X ? cell : Vector2(cell.y, cell.x);
        if (RunsRightToLeft())
            place.x = static_cast<float>(CellsAlong(Axis::X) - 1) - place.x;
        PlaceInCell(*child, axis, origin, place);
        ++position;
    }
}

void RecyclerGridLayoutGroup::OnLateUpdate() {
    const Vector2 place = Transform().AnchoredPosition();
    const float position = ScrollAxis() == Axis::Y ? place.y : RunsRightToLeft() ? place.x : -place.x;
    // With as many instances as items, each item keeps its slot and scrolling changes nothing.
    if (_maxChildren == _recyclerChildCount || Math::Approximately(position, _lastPosition))
        return;
    _lastPosition = position;

    // One line before the first visible one is bound as well.
    const float pitch = Pitch(ScrollAxis());
    // With a pitch of 110 and 3 columns, position 385 gives 2.5 lines, or 7.5 items, so binding
    // starts at item 7. The start need not be the first item of a line, as `Arrange` works out
    // each cell from the item.
    const int first = Math::FloorToInt((position - pitch) / pitch * static_cast<float>(ConstraintCount()));
    // Keeps the last slots on real items: 100 items with 12 instances start at 88 at the latest.
    // The inner `max` keeps the bounds in order when there are fewer items than instances.
    const int start = std::clamp(first, 0, std::max(_maxChildren - _recyclerChildCount, 0));
    if (std::exchange(_startIndex, start) != start)
        UpdateInstances();
}

bool RecyclerGridLayoutGroup::RunsRightToLeft() const {
    return ScrollAxis() == Axis::X && Translation::Localization::CurrentCultureInfo().IsRightToLeft();
}

Axis RecyclerGridLayoutGroup::ScrollAxis() const {
    return Constraint() == GridConstraint::FixedColumnCount ? Axis::Y : Axis::X;
}

void RecyclerGridLayoutGroup::Begin(int maxChildren, InitCallback initCallback) {
    // A sideways list starts at the edge that its language reads from.
    if (ScrollAxis() == Axis::X) {
        const float start = RunsRightToLeft() ? 1 : 0;
        // With anchors and pivot on the starting edge, position 0 shows the start of the list.
        Transform().SetAnchors({start, 0}, {start, 1}).SetPivot({start, 0.5f});
    }
    // Raises 0 to 1, so the callback is asked for item 0 even in an empty list and has to return
    // false.
    SetMaxChildren(maxChildren);
    _initCallback = std::move(initCallback);
    // The content itself is not moved. If it is still scrolled, the next late update sees a
    // difference from 0 and binds the items in view there.
    _lastPosition = 0;
    _startIndex = 0;
    UpdateInstances();
}

void RecyclerGridLayoutGroup::ReportShortage(Log::Level level, int found) const {
    if (found < _recyclerChildCount)
        Log::Writer{level}("Insufficient elements available. Expected {} elements, found {}", _recyclerChildCount,
                           found);
}

void RecyclerGridLayoutGroup::UpdateInstances() {
    // Rebound instances belong in other cells, which the next layout pass gives them through
    // `Arrange`.
    MarkLayoutDirty();
    if (!_initCallback)
        return;
    ReportShortage(Log::Level::Warning, static_cast<int>(_slots.size()));
    // By index, since the callback may empty the grid.
    for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
        Engine::Object& instance = *_slots[slot].instance;
        const int number = static_cast<int>(slot);
        const int item = _startIndex + number;
        // Instances beyond the wanted number stay hidden unless the callback shows them.
        instance.SetActive(number < _recyclerChildCount);
        // The callback runs only for a slot whose item changed. When the start moves from 7 to 8,
        // that is every slot, since each one shifts by one.
        if (std::exchange(_slots[slot].item, item) != item && !_initCallback(instance, item))
            instance.SetActive(false);
    }
}

} // namespace KVB
