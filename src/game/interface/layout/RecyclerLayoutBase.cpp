/*
 * Shows a long list while holding views only for the elements within the viewport. ShowElements
 * turns the element lengths into running start positions, by which the rest of the code measures.
 * Programmatic and animated scrolls go through SetNormalizedPosition to UpdateLayout, and the
 * scroll view's own event leads there too; it works out the visible range and has ShowWindow take,
 * bind, order and return pooled views. Prepare sets the axis for these measurements, and OnCreate
 * has to run before the component is enabled.
 */
#include "game/interface/layout/RecyclerLayoutBase.h"

#include "base/TypeName.h"
#include "engine/Time.h"
#include "engine/ui/layout/LineGroup.h"

namespace KVB {

using namespace Engine::UI;

RecyclerLayoutBase::RecyclerLayoutBase(RecyclerLayoutSettings settings)
    : _settings(std::move(settings)), _objectPool(_settings.viewTemplate) {}

void RecyclerLayoutBase::Deinitialize() {
    _scrollRoutine.Stop();
    // One entry has to stay, since Count() is the size minus one. Resetting it first means that
    // ShowWindow adds no room for elements.
    _positions = {0};
    ShowWindow(0, 0);
}

void RecyclerLayoutBase::Refresh() {
    // An empty range returns every view to the pool, so the forced update binds them all again.
    PushViews(0, 0);
    UpdateLayout(true);
}

float RecyclerLayoutBase::GetNormalizedPosition(int index, float offset) const {
    const float endPadding = IsHorizontal() ? _settings.padding.right : _settings.padding.bottom;
    const float travel = StartPadding() + TotalSize() + endPadding - ViewportLength();
    // Index 0 scrolls to the very start, padding included; later ones leave the padding behind.
    // With padding 10 at both ends, spacing 5, three elements of 100 and a viewport of 130, travel
    // is 200 and index 1 gives (10 + 105) / 200 = 0.575.
    return travel > 0 ? ((index != 0 ? StartPadding() : 0) + GetPosition(index) + offset) / travel : 0;
}

void RecyclerLayoutBase::ScrollToElementOverTime(int index, float duration, bool startAtZero,
                                                 Delegate<void(int)> callback) {
    if (index < 0 || index >= Count())
        return;
    _scrollRoutine.Stop();
    _scrollRoutine = AnimateScroll(index, duration, startAtZero, std::move(callback));
    StartRoutine(_scrollRoutine);
}

void RecyclerLayoutBase::Prepare() {
    LayoutGroup& group = *_settings.layoutGroup;
    auto* line = dynamic_cast<LineGroup*>(&group);
    _axis = line ? line->Direction() : Axis::Y;
    _isReverse = line && line->IsReversed();
    if (line) {
        line->SetSpacing(_settings.spacing);
    } else {
        Log::Error("Cannot determine whether layout group is horizontal: {}", TypeName(typeid(group)));
        Log::Error("Cannot update spacing for layoutgroup of type: {}", TypeName(typeid(group)));
    }

    ToggleScrolling(true);
    RectTransform& content = _settings.scrollView->Content();
    if (IsHorizontal())
        content.SetAnchors({0, 0}, {0, 1}).SetPivot({0, 0.5f});
    else
        content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1});
}

void RecyclerLayoutBase::ShowElements(std::span<const float> sizes) {
    _positions = {0};
    // Three sizes of 100 with spacing 5 give 0, 105, 210 and 315; the last includes a gap that
    // TotalSize takes off again.
    for (const float size : sizes)
        _positions.push_back(_positions.back() + size + _settings.spacing);
    Refresh();
}

bool RecyclerLayoutBase::ScrollToIndex(int index, float offset) {
    if (index < 0 || index >= Count())
        return false;
    Layout::Flush();
    SetNormalizedPosition(GetNormalizedPosition(index, offset));
    return true;
}

float RecyclerLayoutBase::VisibleLocation(int index) const {
    const int place = _elementViews.contains(index) ? index - _firstIndex : -1;
    return static_cast<float>(place) / static_cast<float>(std::max(_visibleElementCount, 1));
}

void RecyclerLayoutBase::OnCreate() {
    _layoutRebuilder.emplace(Owner());
    _settings.scrollView->Scrolled += Bind(this, [this] { UpdateLayout(false); });
}

float RecyclerLayoutBase::GetPosition(int index) const {
    return _positions[static_cast<std::size_t>(std::clamp(index, 0, Count()))];
}

int RecyclerLayoutBase::GetIndex(float position) const {
    const auto next = std::ranges::upper_bound(_positions, position);
    // With starts 0, 105, 210 and 315, position 105 gives index 1, anything past the end gives 2,
    // and a negative position or an empty list gives 0.
    return std::max(std::min(static_cast<int>(next - _positions.begin()), Count()) - 1, 0);
}

float RecyclerLayoutBase::ViewportLength() const {
    return Along(_settings.scrollView->Viewport().Size(), _axis);
}

float RecyclerLayoutBase::NormalizedPosition() const {
    const float position = _settings.scrollView->NormalizedPosition();
    return IsHorizontal() ? position : 1 - position;
}

void RecyclerLayoutBase::SetNormalizedPosition(float position) {
    position = Math::Clamp01(position);
    _settings.scrollView->SetNormalizedPosition(IsHorizontal() ? position : 1 - position);
    // UpdateLayout calls this method for an empty list, so without the check the two would call
    // each other endlessly.
    if (Count() > 0)
        UpdateLayout(false);
}

void RecyclerLayoutBase::UpdateLayout(bool force) {
    if (_layoutRebuilder)
        _layoutRebuilder->EnsureLayout();
    const Vector2 place = _settings.scrollView->Content().AnchoredPosition();
    // The content moves left or up as the list scrolls, hence the sign by axis. Without the start
    // padding, the distance compares directly with _positions.
    const float start = (IsHorizontal() ? -place.x : place.y) - StartPadding();
    const int first = GetIndex(start);
    const int count = Count() > 0 ? GetIndex(start + ViewportLength()) - first + 1 : 0;
    if (force || first != _firstIndex || count != _visibleElementCount)
        ShowWindow(first, count);

    if (Count() == 0) {
        SetNormalizedPosition(0);
    } else {
        const auto distanceTo = [this](int index) {
            return std::abs(NormalizedPosition() - GetNormalizedPosition(index));
        };
        _normalizedFirstIndex = distanceTo(first) < distanceTo(first + 1) ? first : first + 1;
    }
    LayoutUpdatedEvent();
}

void RecyclerLayoutBase::ShowWindow(int first, int count) {
    _firstIndex = first;
    _visibleElementCount = count;
    const int end = first + count;
    PushViews(first, end);
    for (int index = first; index < end; ++index) {
        if (!_elementViews.contains(index)) {
            Engine::Object& view = _objectPool.Pop(_settings.scrollView->Content().Owner());
            _elementViews.emplace(index, view);
            BindView(view, index);
        }
        Engine::Object& view = *_elementViews.at(index);
        // Pooled views join in no particular order, so each pass moves every visible view to the
        // end, or to the front in a reversed group, until the siblings follow the indices.
        _isReverse ? view.SetAsFirstSibling() : view.SetAsLastSibling();
    }

    // The padding stands in for the elements that have no view, with the gaps beside them.
    Engine::Margins padding = _settings.padding;
    (IsHorizontal() ? padding.left : padding.top) += GetPosition(first);
    (IsHorizontal() ? padding.right : padding.bottom) += _positions.back() - GetPosition(end);
    // With only index 1 of three 100-long elements shown and spacing 5, 105 was added before it
    // and 315 - 210 = 105 after it, so the content keeps its full length.
    if (_settings.layoutGroup)
        _settings.layoutGroup->SetPadding(padding);
}

void RecyclerLayoutBase::PushViews(int begin, int end) {
    // Walks a copy, because entries are erased from the map on the way.
    for (const auto& [index, view] : std::map(_elementViews)) {
        if (index >= begin && index < end)
            continue;
        _elementViews.erase(index);
        if (view) {
            UnbindView(*view);
            _objectPool.Push(*view);
        }
    }
}

Routine RecyclerLayoutBase::AnimateScroll(int index, float duration, bool startAtZero, Delegate<void(int)> callback) {
    Layout::Flush();
    const float from = startAtZero ? 0 : NormalizedPosition();
    const float to = GetNormalizedPosition(index);
    for (float time = 0; time < duration;) {
        time += Engine::Time::DeltaTime();
        SetNormalizedPosition(Math::Lerp(from, to, _settings.scrollToCurve.Evaluate(time / duration)));
        co_yield NextFrame;
    }
    // Cleared before the callbacks, so that they find no scroll running and a new one they start
    // is not overwritten here.
    _scrollRoutine = nullptr;
    SetNormalizedPosition(to);
    callback(index);
    ScrolledToItemEvent(index);
}

} // namespace KVB
