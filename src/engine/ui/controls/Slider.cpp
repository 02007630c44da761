/*
 * Turns pointer positions into a value and the value into anchors for the fill and the handle. A
 * press or drag goes through ValueAt to SetValue, which clamps, places the parts and raises
 * ValueChanged only if the stored value differs.
 */
#include "engine/ui/controls/Slider.h"

namespace Engine::UI {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before)
        ValueChanged(_value);
}

void Slider::SetValueSilently(float value) {
    _value = std::isnan(value) ? 0 : Math::Clamp01(value);
    PlaceParts();
}

void Slider::SetHandleSize(float size) {
    _handleSize = Math::Clamp01(size);
    PlaceParts();
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    PlaceParts();
}

void Slider::OnPointerDown(const Pointer& pointer) {
    // A handle that is grabbed stays where it is under the finger; anywhere else it jumps there.
    const bool isOnHandle = _handle && _handle->LocalRect().Contains(pointer.In(_handle->Owner()));
    // OnDrag adds this back, so pressing the handle leaves the value as it was.
    _grabOffset = isOnHandle ? _value - ValueAt(pointer) : 0;
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (Responds())
        SetValue(ValueAt(pointer) + _grabOffset);
}

float Slider::Oriented(float fraction) const {
    return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom ? 1 - fraction : fraction;
}

float Slider::ValueAt(const Pointer& pointer) const {
    const RectTransform& track = _handle ? *_handle->ParentRect() : _fill ? *_fill->ParentRect() : Transform();
    const float length = Along(track.Size(), TrackAxis());
    const float travel = length * (1 - _handleSize);
    const float distance = Along(pointer.In(track.Owner()) - track.LocalRect().Min(), TrackAxis());
    // The value follows the handle's centre: on a track of 200 with a handle size of 0.25, a press
    // at 100 gives (100 - 25) / 150 = 0.5. A handle that fills the track has no travel, and the
    // value stays.
    return travel > 0 ? Oriented((distance - length * _handleSize / 2) / travel) : _value;
}

void Slider::PlaceParts() {
    Span(_fill, 0, _value);
    const float start = _value * (1 - _handleSize);
    Span(_handle, start, start + _handleSize);
}

void Slider::Span(Handle<RectTransform> part, float from, float to) const {
    if (!part)
        return;
    Vector2 min = part->AnchorMin();
    Vector2 max = part->AnchorMax();
    // A reversed direction swaps the ends: 0 to 0.3 becomes 1 to 0.7, and the anchors need the
    // smaller first.
    Along(min, TrackAxis()) = std::min(Oriented(from), Oriented(to));
    Along(max, TrackAxis()) = std::max(Oriented(from), Oriented(to));
    part->SetAnchors(min, max);
}

} // namespace Engine::UI
