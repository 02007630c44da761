#pragma once

#include "engine/ui/controls/Control.h"

namespace Engine::UI {

/// A value from 0 to 1 along a track. Without interaction it is a progress bar, and with a handle that has a size, a
/// scroll bar. The fill and the handle move by their anchors, so each has its parent for a track.
class Slider final : public Control, public IPressHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Either part may be missing.
    Slider(Handle<RectTransform> fill, Handle<RectTransform> handle, Direction direction = Direction::LeftToRight)
        : _fill(fill), _handle(handle), _direction(direction) {}

    Event<float> ValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueSilently(float value);

    /// The share of the track that the handle takes up, besides its own size delta.
    float HandleSize() const { return _handleSize; }
    void SetHandleSize(float size);

    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);

private:
    void OnEnable() override { PlaceParts(); }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override {}
    void OnDrag(const Pointer& pointer) override;

    Axis TrackAxis() const { return _direction <= Direction::RightToLeft ? Axis::X : Axis::Y; }
    /// Between a value and its place on the track; it is its own inverse.
    float Oriented(float fraction) const;
    float ValueAt(const Pointer& pointer) const;
    void PlaceParts();
    void Span(Handle<RectTransform> part, float from, float to) const;

    Handle<RectTransform> _fill;
    Handle<RectTransform> _handle;
    Direction _direction;
    float _value = 0;
    float _handleSize = 0;
    float _grabOffset = 0;
};

} // namespace Engine::UI
