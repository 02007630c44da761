#pragma once

#include "game/city/balloons/Balloon.h"
#include "game/world/icons/GridTileIcon.h"

namespace Engine::UI {
class Button;
class Image;
} // namespace Engine::UI
namespace KVB {
class CurrencyAnimationSource;
}

/// The icon of a balloon: it collects the balloon when tapped, and lets it expire when its time is up.
class BalloonView : public TALMOEngine::GridTileIcon {
public:
    BalloonView(Settings settings, Engine::UI::Button& button);

    virtual void Init(std::shared_ptr<Balloon> balloon);

protected:
    /// Once at most, however often the icon is tapped while it fades.
    virtual void OnBalloonClicked() { _balloon->Collect(); }

    Balloon& GetBalloon() const { return *_balloon; }
    void ResetExpirationTimer();

private:
    void OnUpdate() override;
    void OnTapped();
    void OnBalloonGone() { _expiry.reset(); }

    std::shared_ptr<Balloon> _balloon;
    /// On the frame clock, so that it also runs while the icon is hidden. Unset once the balloon is gone.
    std::optional<double> _expiry;
};

/// That of a vehicle's balloon, which also shows what the balloon has paid.
class WalkerBalloonView final : public BalloonView {
public:
    WalkerBalloonView(Settings settings, Engine::UI::Button& button, Engine::UI::Image& icon,
                      KVB::CurrencyAnimationSource& currencyAnimationSource);

    void Init(std::shared_ptr<Balloon> balloon) override;

private:
    void OnBalloonClicked() override;

    Handle<Engine::UI::Image> _icon;
    Handle<KVB::CurrencyAnimationSource> _currencyAnimationSource;
};
