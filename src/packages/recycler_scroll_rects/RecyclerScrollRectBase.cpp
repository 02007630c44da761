/*
 * Shows views only for the elements that overlap the viewport and keeps the rest of the views in a
 * pool. Sizes come in through `ShowElements`, `UpdateLayout` turns them into rectangles,
 * `SetUpContent` sizes and places the content, and `UpdateVisibleElements` then exchanges the
 * views. A scroll moves the content and runs that last step alone, without a new layout. The keys
 * of `_visibleElementViews` are indices into `_layoutData`, so the views have to go back to the
 * pool before the layout is replaced.
 */
#include "packages/recycler_scroll_rects/RecyclerScrollRectBase.h"

#include "base/TypeName.h"
#include "engine/Time.h"
#include "engine/ui/layout/Layout.h"

namespace RecyclerScrollRects {

using namespace Engine::UI;
using Engine::Object;

RecyclerScrollRectBase::RecyclerScrollRectBase(Handle<RectTransform> content, Engine::Template viewTemplate,
                                               const RecyclerSettings& settings)
    : ScrollView(content, settings.scrollDirection == Enums::ScrollDirection::Vertical ? Axis::Y : Axis::X),
      _settings(settings), _padding(settings.padding), _objectPool(std::move(viewTemplate)) {}

// The views go back first, while the subclass still has the elements they show. Without its sizes
// the list counts as not initialized.
void RecyclerScrollRectBase::Deinitialize() {
    _scrollRoutine.Stop();
    PushVisibleElementViews();
    _elementSizes.reset();
    _layoutData = {};
}

void RecyclerScrollRectBase::ScrollToNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(Along(position, ScrollAxis()));
}

void RecyclerScrollRectBase::ScrollToNormalizedPositionOverTime(Vector2 position, float duration, Action callback) {
    ScrollOverTime(Along(position, ScrollAxis()), duration, std::move(callback));
}

void RecyclerScrollRectBase::ScrollToElementOverTime(int index, float duration, Action callback, bool offsetWithPadding,
                                                     Vector2 offsetInViewport) {
    if (HasElementsFor("ScrollToElementOverTime"))
        ScrollOverTime(CalculateNormalizedScrollPosition(ClampIndex(index), offsetWithPadding, offsetInViewport),
                       duration, std::move(callback));
}

// Starts from the padding the list was made with, so a call replaces the one before: with a left
// padding of 10, extras of 5 and then 8 give 18, not 23.
void RecyclerScrollRectBase::UpdateDynamicPadding(const Engine::Margins& extra) {
    _settings.padding = {_padding.left + extra.left, _padding.right + extra.right, _padding.top + extra.top,
                         _padding.bottom + extra.bottom};
    UpdateLayout();
}

void RecyclerScrollRectBase::SetColumns(int columns) {
    _settings.columns = columns;
    // A scroll under way is heading for a position worked out for the old grid.
    _scrollRoutine.Stop();
    UpdateLayout();
}

void RecyclerScrollRectBase::ToggleScrolling(bool active) {
    SetInteractable(active);
    if (!active)
        StopMovement();
}

void RecyclerScrollRectBase::ShowElements(std::vector<Vector2> elementSizes) {
    _elementSizes = std::move(elementSizes);
    UpdateLayout();
}

Object* RecyclerScrollRectBase::ViewAt(int index) const {
    const auto found = _visibleElementViews.find(index);
    return found != _visibleElementViews.end() ? found->second.Get() : nullptr;
}

Object* RecyclerScrollRectBase::ScrollToIndex(int index, bool offsetWithPadding, Vector2 offsetInViewport) {
    if (!HasElementsFor("ScrollToElement"))
        return nullptr;
    _scrollRoutine.Stop();
    SetNormalizedPosition(CalculateNormalizedScrollPosition(ClampIndex(index), offsetWithPadding, offsetInViewport));
    return ViewAt(ClampIndex(index));
}

Vector2 RecyclerScrollRectBase::PositionInViewport(int index) const {
    // An index outside the list, such as the -1 of an absent element, makes `at` throw.
    const Vector2 position =
        _layoutData.GetPositionRelativeToContentTopLeft(_layoutData.layoutElements.at(static_cast<std::size_t>(index)));
    const Rect visible = VisibleRect();
    // The position counts down and the rectangle counts up, hence the sum on y: 150 down, in a
    // viewport 200 high whose top is at -100, gives (150 - 100) / 200 = 0.25.
    return {(position.x - visible.x) / visible.width, (position.y + visible.YMax()) / visible.height};
}

void RecyclerScrollRectBase::OnCreate() {
    Layout::Flushed() += Bind(this, &RecyclerScrollRectBase::OnLayoutFlushed);
}

// Only the placing depends on the viewport, so the rectangles of the elements are kept.
void RecyclerScrollRectBase::OnLayoutFlushed() {
    // The window can be resized under a list, also while that has nothing to scroll and is disabled.
    if (IsInitialized() && Viewport().Size() != _viewportSize)
        SetUpContent();
}

bool RecyclerScrollRectBase::HasElementsFor(std::string_view operation) const {
    if (!IsInitialized())
        Log::Warning("Failed {}, since this {} is not yet initialized!", operation, TypeName(typeid(*this)));
    return !_layoutData.layoutElements.empty();
}

// Needs at least one element, since `std::clamp` does not allow an upper bound of -1 below the
// lower one; `HasElementsFor` sees to that. Among five elements, -1 becomes 0 and 9 becomes 4.
int RecyclerScrollRectBase::ClampIndex(int index) const {
    return std::clamp(index, 0, static_cast<int>(_layoutData.layoutElements.size()) - 1);
}

float RecyclerScrollRectBase::CalculateNormalizedScrollPosition(int index, bool offsetWithPadding, Vector2 offset) {
    Layout::Flush();
    if (offsetWithPadding)
        offset += Vector2(_settings.padding.left, _settings.padding.top);
    const RecyclerLayoutElement& element = _layoutData.layoutElements[static_cast<std::size_t>(index)];
    const float distance = Along(_layoutData.GetPositionRelativeToContentTopLeft(element) - offset, ScrollAxis());
    const float travel = Along(Content().Size() - Viewport().Size(), ScrollAxis());
    // Content that fits has nowhere to go, and a travel of 0 could not be divided by.
    if (travel <= 0)
        return NormalizedPosition();
    // Content of 1000 in a viewport of 200 can travel 800. An element at 200 gives 0.25 on x but
    // 0.75 on y, where 1 is the top. One at 900 can't reach the corner and is clamped to the end.
    return Math::Clamp01(ScrollAxis() == Axis::X ? distance / travel : 1 - distance / travel);
}

void RecyclerScrollRectBase::ScrollOverTime(float to, float duration, Action callback) {
    _scrollRoutine.Stop();
    // The routine is stored before it starts, since its callback may begin the next one at once.
    _scrollRoutine = AnimateScroll(NormalizedPosition(), to, duration, std::move(callback));
    // With no duration, a single step skips the loop, so the position is set and the callback has
    // run before this returns. The step goes through a copy, which keeps the routine alive if the
    // callback replaces `_scrollRoutine`.
    if (duration > 0)
        StartRoutine(_scrollRoutine);
    else
        Routine(_scrollRoutine).Step();
}

Routine RecyclerScrollRectBase::AnimateScroll(float from, float to, float duration, Action callback) {
    for (float time = 0; time < duration;) {
        time += Engine::Time::DeltaTime();
        SetNormalizedPosition(Math::Lerp(from, to, time / duration));
        co_yield NextFrame;
    }
    // Frames seldom add up to the duration: for 1 second in steps of 0.4 the last time is 1.2. One
    // frame later this sets the exact end.
    SetNormalizedPosition(to);
    callback();
}

void RecyclerScrollRectBase::UpdateLayout() {
    // Settings changed before the first list are simply kept for it.
    if (!IsInitialized())
        return;
    Layout::Flush();
    PushVisibleElementViews();
    _layoutData = RecyclerScrollRectLayoutUtility::CalculateLayout(*_elementSizes, _settings);
    StopMovement();
    SetUpContent();
}

void RecyclerScrollRectBase::SetUpContent() {
    const Axis axis = ScrollAxis();
    const Vector2 anchor = _layoutData.anchor;
    // With the same point as pivot and anchor, an anchored position of 0 puts that point of the
    // content on that of the viewport.
    RectTransform& content = Content().SetPivot(anchor).SetAnchors(anchor, anchor).SetSizeDelta(_layoutData.size);
    _viewportSize = Viewport().Size();
    // Positive for the part that sticks out, negative for the room left over.
    const float travel = Along(_layoutData.size - _viewportSize, axis);
    const bool canScroll = travel >= 0;
    Vector2 position = content.AnchoredPosition();
    float& along = Along(position, axis);
    // Where a list that fitted was aligned is no scroll position.
    if (!IsEnabled())
        along = 0;
    SetEnabled(canScroll);

    // Scrolling moves content left on x, down to `-travel`, and up on y, up to `travel`. Content
    // that fits is aligned instead: 100 in a viewport of 300, with an anchor of 1 on y and a
    // centred alignment, gets (1 - 0.5) * -200 = -100, which leaves 100 on both sides.
    if (canScroll)
        along = axis == Axis::X ? std::clamp(along, -travel, 0.0f) : std::clamp(along, 0.0f, travel);
    else
        along = Along(anchor - Utilities::TextAnchorToAnchor(_settings.contentAlignment), axis) * travel;
    content.SetAnchoredPosition(position);
    if (!canScroll && Bar()) {
        Bar()->SetHandleSize(1);
        Bar()->SetValueSilently(0);
    }
    // Needed even if the content has not moved, since a new layout starts without views.
    UpdateVisibleElements();
}

Rect RecyclerScrollRectBase::VisibleRect() const {
    return Viewport().LocalRect().Moved(-Content().Owner().LocalPosition().XY());
}

void RecyclerScrollRectBase::UpdateVisibleElements() {
    const Rect visible = VisibleRect();
    // Views are given back first, so that those that come into sight can take them over.
    for (const auto& [index, view] : std::map(_visibleElementViews)) {
        if (!_layoutData.layoutElements[static_cast<std::size_t>(index)].IsVisible(visible)) {
            // The loop walks a copy of the map, so erasing here does not disturb it, and `index`
            // and `view` stay valid.
            _visibleElementViews.erase(index);
            PushElementView(*view);
        }
    }
    // Going through the elements in order and moving each view to the end makes the siblings
    // follow the list, whichever views were reused.
    for (int index = 0; std::cmp_less(index, _layoutData.layoutElements.size()); ++index) {
        if (_layoutData.layoutElements[static_cast<std::size_t>(index)].IsVisible(visible)) {
            Object* view = ViewAt(index);
            (view ? *view : PopElementView(index)).SetAsLastSibling();
        }
    }
}

Object& RecyclerScrollRectBase::PopElementView(int index) {
    const Rect rect = _layoutData.layoutElements[static_cast<std::size_t>(index)].elementRect;
    Object& view = _objectPool.Pop(Content().Owner());
    RectOf(view).Pin(Anchor::LowerLeft, rect.Size());
    view.SetLocalPosition(rect.Min());
    // Entered before it is bound, so that a subclass can already find the view while filling it.
    _visibleElementViews.emplace(index, view);
    BindView(view, index);
    return view;
}

void RecyclerScrollRectBase::PushElementView(Object& view) {
    UnbindView(view);
    _objectPool.Push(view);
}

void RecyclerScrollRectBase::PushVisibleElementViews() {
    // The map is emptied before any view is unbound, so code called from there finds none on show.
    for (const auto& [index, view] : std::exchange(_visibleElementViews, {}))
        PushElementView(*view);
}

} // namespace RecyclerScrollRects
