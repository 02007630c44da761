#pragma once

#include <optional>

#include "base/geometry/Rect.h"
#include "framework/localization/LocalizedText.h"
#include "game/interface/overlays/AnimatedOverlay.h"

/// The name and level over a tapped building.
class OverlayTitle final : public AnimatedOverlay {
public:
    /// How far down from the top of the screen the HUD's bars reach, in the units of the screen's interface.
    static constexpr float TopBarsHeight = 100;

    OverlayTitle(LocalizedText& title, LocalizedText& subtitle, Tweening::Tweener& tweener)
        : AnimatedOverlay(tweener), _title(title), _subtitle(subtitle) {}

    /// The one on the component's own object, or else a new one over that object, for the caller to keep and destroy.
    static OverlayTitle* Get(const Engine::Component& component);
    static OverlayTitle* Create(Engine::Object& linked);

    /// The subtitle may be null or empty.
    void Initialize(LocalizedString titleText, LocalizedString subtitleText);

private:
    void OnStart() override;
    /// Rises over the icons of its building, which stand where it would, but stays clear of the HUD's top bars.
    void OnLateUpdate() override;
    /// Where its building's buttons stand while they are open, in world units. Where the top bars leave the title no
    /// room above its building, it stands below them, where it hides neither the building nor a button.
    static std::optional<Rect> OpenButtonsArea(const Engine::Object& overlays);

    Handle<LocalizedText> _title;
    Handle<LocalizedText> _subtitle;
    Vector2 _restingPosition;
};
