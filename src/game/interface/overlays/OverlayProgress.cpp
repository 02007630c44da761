/*
 * Fills a bar and rewrites a countdown on each update, both worked out afresh from the game clock
 * and the end time given to `Initialize`; before that call an update does nothing. Apart from
 * this, the bar can be lowered from its resting place and still report where that place is.
 */
#include "game/interface/overlays/OverlayProgress.h"

#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedText.h"
#include "framework/time/Timing.h"
#include "game/interface/overlays/OverlayManager.h"

OverlayProgress::OverlayProgress(Engine::UI::Image& progress, LocalizedText& timer)
    : _progress(progress), _timer(timer) {}

OverlayProgress* OverlayProgress::Get(Engine::Object& linked) {
    auto* own = linked.Get<OverlayProgress>();
    return own ? own : Create(linked);
}

OverlayProgress* OverlayProgress::Create(Engine::Object& linked) {
    OverlayManager& manager = *OverlayManager::Instance();
    return manager.CreateOverlay<OverlayProgress>(linked, manager.ProgressTemplate());
}

void OverlayProgress::Initialize(double endTime, double totalDuration) {
    _endTime = endTime;
    _totalDuration = totalDuration;
    _initialized = true;
}

Rect OverlayProgress::RestingRect() const {
    // Adds the lowering back: a bar lowered by 10 whose rectangle now starts at y 40 rests at y
    // 50.
    return Engine::UI::RectOf(Owner()).WorldRect().Moved({0, _loweredBy});
}

void OverlayProgress::LowerBy(float distance) {
    if (distance == _loweredBy)
        return;
    Engine::UI::RectTransform& rect = Engine::UI::RectOf(Owner());
    if (!_restingPosition)
        _restingPosition = rect.AnchoredPosition();
    _loweredBy = distance;
    const Engine::Object* parent = Owner().Parent();
    // The distance is in world units, the anchored position in the parent's: under a parent scaled
    // by 2, lowering by 10 shifts it by 5. It is applied to the resting position, so a second call
    // replaces the first.
    const Vector2 down = parent ? parent->LocalToWorld().Inverse().MapVector({0, -distance}) : Vector2(0, -distance);
    rect.SetAnchoredPosition(*_restingPosition + down);
}

void OverlayProgress::OnUpdate() {
    if (!_initialized)
        return;
    const double remaining = _endTime - TALMO::Scheduling::Timing::GameTime();
    if (remaining < 0)
        return;
    // With 30 of 120 seconds left the bar is 0.75 full. A zero duration counts as full, which
    // avoids a division by zero.
    _progress->SetFillAmount(_totalDuration == 0 ? 1 : static_cast<float>(1 - remaining / _totalDuration));
    // `exchange` stores the new count and hands back the old one; the empty optional differs from
    // any number, so the first update sets the text.
    if (const double seconds = std::nearbyint(remaining); std::exchange(_shownSeconds, seconds) != seconds)
        _timer->SetLocalizedString(Localization::TimeSpan(TimeSpan::FromSeconds(seconds), false));
}
