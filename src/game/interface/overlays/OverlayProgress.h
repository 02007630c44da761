#pragma once

#include "engine/ui/graphics/Image.h"

#include <optional>

class LocalizedText;

/// The bar and the countdown over a building that is being worked on.
class OverlayProgress : public Engine::Component {
public:
    OverlayProgress(Engine::UI::Image& progress, LocalizedText& timer);

    /// The one on the object itself, or else a new one over it, for the caller to keep and destroy.
    static OverlayProgress* Get(Engine::Object& linked);
    static OverlayProgress* Create(Engine::Object& linked);

    /// In seconds of the game clock.
    virtual void Initialize(double endTime, double totalDuration);

    /// Where it would stand if nothing were in its way, in world units.
    Rect RestingRect() const;
    /// Stands that many world units below its resting place.
    void LowerBy(float distance);

private:
    void OnUpdate() override;

    Handle<Engine::UI::Image> _progress;
    Handle<LocalizedText> _timer;
    double _endTime = 0;
    double _totalDuration = 0;
    bool _initialized = false;
    /// Setting a text costs far more than a frame of the bar does.
    std::optional<double> _shownSeconds;
    float _loweredBy = 0;
    /// Taken before it first moves.
    std::optional<Vector2> _restingPosition;
};
