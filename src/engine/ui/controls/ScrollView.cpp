#include "engine/ui/controls/ScrollView.h"

#include "engine/Time.h"
#include "engine/ui/layout/Layout.h"

namespace Engine::UI {
namespace {

constexpr float WheelStep = 90;
/// The share of a fling's speed that is left after a second.
constexpr float Glide = 0.135f;
/// How briskly content that is out of bounds springs back.
constexpr float Stiffness = 18;
constexpr float RestingSpeed = 5;
/// Slower than this, the player can aim at what is passing.
constexpr float RushingSpeed = 150;
/// Over how long a time a finger's speed is averaged.
constexpr float VelocityWindow = 0.06f;

/// How far content follows a finger that has gone `excess` past the end: ever less, and never by the whole view.
float Stretch(float excess, float viewSize) {
    return viewSize > 0 ? excess * 0.55f / (std::abs(excess) * 0.55f / viewSize + 1) : 0;
}

} // namespace

void ScrollView::SetBar(Handle<Slider> bar) {
    if (_bar)
        _bar->ValueChanged -= Bind(this, &ScrollView::SetNormalizedPosition);
    _bar = bar;
    _reported.reset();
    if (_bar)
        _bar->ValueChanged += Bind(this, &ScrollView::SetNormalizedPosition);
}

float ScrollView::NormalizedPosition() const {
    const auto [min, max] = Limits();
    return max > min ? (max - Position()) / (max - min) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    Layout::Flush();
    StopMovement();
    MoveTo(Math::LerpUnclamped(Limits().max, Limits().min, position));
}

float ScrollView::VisibleShare() const {
    const float length = Along(_content->Size(), _axis);
    return length > 0 ? Along(Viewport().Size(), _axis) / length : 1;
}

void ScrollView::OnLateUpdate() {
    // The limits must be those of the content as it will be drawn.
    Layout::Flush();
    // Content that is out of bounds because it has changed was not pulled there, so it does not spring back.
    if (std::exchange(_lastLimits, Limits()) != Limits() && !_drag && _velocity == 0)
        MoveTo(Confined(Position()));
    const float seconds = std::min(Time::UnscaledDeltaTime(), 0.1f);
    if (!_drag)
        Coast(seconds);
    else if (seconds > 0)
        _velocity = Math::Lerp(_velocity, (Position() - _lastPosition) / seconds, seconds / VelocityWindow);
    _lastPosition = Position();
    Report();
}

void ScrollView::OnDisable() {
    _drag.reset();
    StopMovement();
}

bool ScrollView::IsRushing() const {
    return std::abs(_velocity) > RushingSpeed;
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    if (Responds())
        _drag = {pointer.id, Position() - Along(pointer.In(Viewport().Owner()), _axis)};
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!_drag || _drag->pointer != pointer.id || !Responds())
        return;
    const float wanted = _drag->offset + Along(pointer.In(Viewport().Owner()), _axis);
    const float allowed = Confined(wanted);
    MoveTo(allowed + (_movement == Movement::Elastic ? Stretch(wanted - allowed, Along(Viewport().Size(), _axis)) : 0));
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
    if (_drag && _drag->pointer == pointer.id)
        _drag.reset();
}

void ScrollView::OnWheel(const Pointer& pointer) {
    if (!Responds() || _drag)
        return;
    // Most mice have one wheel, so turning it down moves on through a list whichever way that runs.
    const float notches = _axis == Axis::Y ? -pointer.wheel.y : pointer.wheel.y - pointer.wheel.x;
    StopMovement();
    MoveTo(Confined(Position() + notches * WheelStep));
}

void ScrollView::MoveTo(float position) {
    Vector2 place = _content->Owner().LocalPosition().XY();
    if (std::exchange(Along(place, _axis), position) == position)
        return;
    _content->Owner().SetLocalPosition({place, _content->Owner().LocalPosition().z});
    OnContentMoved();
}

ScrollView::Range ScrollView::Limits() const {
    const Rect view = Viewport().LocalRect();
    const Rect content = _content->LocalRect();
    const float min = Along(view.Max() - content.Max(), _axis);
    const float max = Along(view.Min() - content.Min(), _axis);
    if (min <= max)
        return {min, max};
    // Content that fits rests where its pivot puts it.
    const float rest = Math::Lerp(max, min, Along(_content->Pivot(), _axis));
    return {rest, rest};
}

float ScrollView::Confined(float position) const {
    return Math::Clamp(position, Limits().min, Limits().max);
}

void ScrollView::Coast(float seconds) {
    const float bound = Confined(Position());
    const float excess = Position() - bound;
    if (excess == 0) {
        _velocity = std::abs(_velocity) < RestingSpeed ? 0 : _velocity * std::pow(Glide, seconds);
        const float next = Position() + _velocity * seconds;
        return MoveTo(_movement == Movement::Clamped ? Confined(next) : next);
    }
    if (_movement == Movement::Clamped || (std::abs(excess) < 0.1f && std::abs(_velocity) < RestingSpeed)) {
        StopMovement();
        return MoveTo(bound);
    }
    // A critically damped spring, solved exactly so that it is steady at any frame rate.
    const float decay = std::exp(-Stiffness * seconds);
    const float push = (_velocity + Stiffness * excess) * seconds;
    _velocity = (_velocity - Stiffness * push) * decay;
    MoveTo(bound + (excess + push) * decay);
}

void ScrollView::Report() {
    const std::pair state(NormalizedPosition(), VisibleShare());
    if (std::exchange(_reported, state) == state)
        return;
    if (_bar) {
        _bar->SetHandleSize(state.second);
        _bar->SetValueSilently(state.first);
    }
    Scrolled(state.first);
}

} // namespace Engine::UI
