#pragma once

#include "engine/AnimationCurve.h"
#include "engine/scene/InstanceQueue.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/interface/layout/LayoutRebuilder.h"

#include <map>

namespace KVB {

struct RecyclerLayoutSettings {
    Engine::Template viewTemplate;
    Handle<Engine::UI::ScrollView> scrollView;
    /// A line group on the scroll view's content, along the same axis.
    Handle<Engine::UI::LayoutGroup> layoutGroup;
    Engine::Margins padding;
    float spacing = 0;
    Engine::AnimationCurve scrollToCurve = Engine::AnimationCurve::EaseInOut();
};

/// All of `RecyclerLayout` that does not depend on the kinds of its elements and views.
class RecyclerLayoutBase : public Engine::Component {
public:
    /// With the index, when an animated scroll has arrived.
    Event<int> ScrolledToItemEvent;
    Event<> LayoutUpdatedEvent;

    /// Empties the list.
    virtual void Deinitialize();
    /// Binds every visible view anew.
    void Refresh();
    /// Whether the player can move the list.
    void ToggleScrolling(bool active) { _settings.scrollView->SetInteractable(active); }

    int Count() const { return static_cast<int>(_positions.size()) - 1; }
    int FirstIndex() const { return _firstIndex; }
    /// The first index or the next, whichever element starts nearer the edge of the viewport.
    int NormalizedFirstIndex() const { return _normalizedFirstIndex; }
    bool IsScrollingToElement() const { return _scrollRoutine.IsRunning(); }

    /// How far the list is scrolled, from 0 at its start to 1 at its end, when that element comes first.
    float GetNormalizedPosition(int index, float offset = 0) const;
    /// Does nothing for an index outside the list.
    void ScrollToElementOverTime(int index, float duration, bool startAtZero = false,
                                 Delegate<void(int)> callback = {});

protected:
    explicit RecyclerLayoutBase(RecyclerLayoutSettings settings);

    virtual void BindView(Engine::Object& view, int index) = 0;
    virtual void UnbindView(Engine::Object& view) = 0;

    /// Reads the layout group's direction, and sets the group and the content up for a list.
    void Prepare();
    bool IsHorizontal() const { return _axis == Engine::UI::Axis::X; }
    bool IsReverse() const { return _isReverse; }
    /// Takes the lengths of the elements, and shows them.
    void ShowElements(std::span<const float> sizes);

    /// By the indices of their elements.
    const std::map<int, Handle<Engine::Object>>& VisibleViews() const { return _elementViews; }
    /// False for an index outside the list.
    bool ScrollToIndex(int index, float offset);
    /// Within the visible window, from 0 to 1; negative for an element outside it.
    float VisibleLocation(int index) const;

    void OnCreate() override;
    void OnEnable() override { _layoutRebuilder->Enable(); }
    void OnDisable() override { _layoutRebuilder->Disable(); }
    void OnDestroy() override { Deinitialize(); }

private:
    float GetPosition(int index) const;
    int GetIndex(float position) const;
    float TotalSize() const { return Count() > 0 ? _positions.back() - _settings.spacing : 0; }
    float StartPadding() const { return IsHorizontal() ? _settings.padding.left : _settings.padding.top; }
    float ViewportLength() const;
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    void UpdateLayout(bool force);
    void ShowWindow(int first, int count);
    /// Of the elements outside that range.
    void PushViews(int begin, int end);
    Routine AnimateScroll(int index, float duration, bool startAtZero, Delegate<void(int)> callback);

    RecyclerLayoutSettings _settings;
    Engine::InstanceQueue _objectPool;
    std::optional<LayoutRebuilder> _layoutRebuilder;
    Engine::UI::Axis _axis = Engine::UI::Axis::Y;
    bool _isReverse = false;
    /// Where each element starts, and where one after the last would.
    std::vector<float> _positions{0};
    std::map<int, Handle<Engine::Object>> _elementViews;
    int _firstIndex = 0;
    int _normalizedFirstIndex = 0;
    int _visibleElementCount = 0;
    Routine _scrollRoutine;
};

} // namespace KVB
