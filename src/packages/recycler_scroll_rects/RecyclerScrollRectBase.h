#pragma once

#include "engine/scene/InstanceQueue.h"
#include "engine/ui/controls/ScrollView.h"
#include "packages/recycler_scroll_rects/RecyclerLayoutData.h"

#include <map>

namespace RecyclerScrollRects {

using ScrollToElementEventHandler = Action;

/// Marks a scroll view that recycles its views, whatever it shows.
class IRecyclerScrollRect {
protected:
    ~IRecyclerScrollRect() = default;
};

/// All of `RecyclerScrollRect` that does not depend on the kinds of its elements and views.
class RecyclerScrollRectBase : public Engine::UI::ScrollView, public IRecyclerScrollRect {
public:
    bool IsInitialized() const { return _elementSizes.has_value(); }
    /// Empties the list. The views wait for the next one.
    virtual void Deinitialize();

    /// On y, 1 is the top. Only the axis that scrolls counts.
    void ScrollToNormalizedPosition(Vector2 position);
    /// An animated scroll that is cut short by another, or by a new list, never calls back.
    void ScrollToNormalizedPositionOverTime(Vector2 position, float duration, ScrollToElementEventHandler callback);
    /// Brings the element's top left corner to the viewport's, or `offsetInViewport` to the right of and below that.
    void ScrollToElementOverTime(int index, float duration, ScrollToElementEventHandler callback = {},
                                 bool offsetWithPadding = false, Vector2 offsetInViewport = {});

    /// Adds to the padding that the list was made with.
    void UpdateDynamicPadding(const Engine::Margins& extraPadding);
    void SetColumns(int columns);
    /// Whether the player can move the list.
    void ToggleScrolling(bool active);

protected:
    RecyclerScrollRectBase(Handle<Engine::UI::RectTransform> content, Engine::Template viewTemplate,
                           const RecyclerSettings& settings);

    virtual void BindView(Engine::Object& view, int index) = 0;
    virtual void UnbindView(Engine::Object& view) = 0;

    void ShowElements(std::vector<Vector2> elementSizes);
    /// By the indices of their elements.
    const std::map<int, Handle<Engine::Object>>& VisibleViews() const { return _visibleElementViews; }
    Engine::Object* ScrollToIndex(int index, bool offsetWithPadding, Vector2 offsetInViewport);
    Vector2 PositionInViewport(int index) const;

    void OnCreate() override;

private:
    void OnContentMoved() override { UpdateVisibleElements(); }
    void OnLayoutFlushed();

    /// Warns when there is no list yet.
    bool HasElementsFor(std::string_view operation) const;
    int ClampIndex(int index) const;
    Engine::Object* ViewAt(int index) const;
    float CalculateNormalizedScrollPosition(int index, bool offsetWithPadding, Vector2 offset);
    void ScrollOverTime(float to, float duration, Action callback);
    Routine AnimateScroll(float from, float to, float duration, Action callback);

    void UpdateLayout();
    void SetUpContent();
    /// In the content's coordinates.
    Rect VisibleRect() const;
    void UpdateVisibleElements();
    Engine::Object& PopElementView(int index);
    void PushElementView(Engine::Object& view);
    void PushVisibleElementViews();

    /// With the padding in use.
    RecyclerSettings _settings;
    Engine::Margins _padding;
    std::optional<std::vector<Vector2>> _elementSizes;
    RecyclerLayoutData _layoutData;
    Engine::InstanceQueue _objectPool;
    std::map<int, Handle<Engine::Object>> _visibleElementViews;
    /// What the content was last set up for.
    Vector2 _viewportSize;
    Routine _scrollRoutine;
};

} // namespace RecyclerScrollRects
