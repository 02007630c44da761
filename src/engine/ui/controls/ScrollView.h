#pragma once

#include "engine/ui/controls/Slider.h"

namespace Engine::UI {

/// Lets the player move a content rectangle along one axis within its parent, the viewport: by dragging, flinging, the
/// wheel or a bar.
class ScrollView : public Control, public IDragHandler, public IWheelHandler {
public:
    /// What happens at the ends.
    enum class Movement { Elastic, Clamped };

    ScrollView(Handle<RectTransform> content, Axis axis) : _content(content), _axis(axis) {}

    /// With the normalized position, whenever that or the content's size has changed.
    Event<float> Scrolled;

    RectTransform& Content() const { return *_content; }
    RectTransform& Viewport() const { return *_content->ParentRect(); }
    Axis ScrollAxis() const { return _axis; }
    void SetMovement(Movement movement) { _movement = movement; }
    Handle<Slider> Bar() const { return _bar; }
    /// The bar's value is the normalized position.
    void SetBar(Handle<Slider> bar);

    /// 0 shows the left or the bottom end of the content, 1 the other; it is 0 while everything fits.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// The viewport's length over the content's; 1 or more while everything fits.
    float VisibleShare() const;

    /// Of the content, in units a second.
    float Velocity() const { return _velocity; }
    void StopMovement() { _velocity = 0; }
    bool IsDragging() const { return _drag.has_value(); }

protected:
    void OnLateUpdate() override;
    void OnDisable() override;
    /// At once, whenever the view has moved its content.
    virtual void OnContentMoved() {}

private:
    struct Drag {
        int pointer;
        /// The content's position less the pointer's, when it began.
        float offset;
    };

    /// The positions of the content at which it shows its far and its near end.
    struct Range {
        float min;
        float max;

        friend bool operator==(Range, Range) = default;
    };

    bool IsRushing() const override;
    void OnGrab(const Pointer&) override { StopMovement(); }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnWheel(const Pointer& pointer) override;

    float Position() const { return Along(_content->Owner().LocalPosition().XY(), _axis); }
    void MoveTo(float position);
    Range Limits() const;
    float Confined(float position) const;
    void Coast(float seconds);
    void Report();

    Handle<RectTransform> _content;
    Handle<Slider> _bar;
    Axis _axis;
    Movement _movement = Movement::Elastic;
    std::optional<Drag> _drag;
    float _velocity = 0;
    float _lastPosition = 0;
    Range _lastLimits{};
    /// The normalized position and the visible share that listeners know of.
    std::optional<std::pair<float, float>> _reported;
};

} // namespace Engine::UI
