#pragma once

#include "base/Event.h"
#include "engine/audio/AudioPlayer.h"
#include "game/shell/loading/FadingLoader.h"

namespace KVB {

/// The maker's splash, which holds the switch until its animation has ended or is skipped.
class SplashOrvane final : public FadingLoader {
public:
    SplashOrvane(Engine::AudioPlayer& sound, Engine::UI::CanvasGroup& group, Engine::UI::Slider& bar,
                 float fadeDuration = 0.7f)
        : FadingLoader(group, bar, fadeDuration, Engine::AnimationCurve::Linear()), _sound(sound) {}

    /// Tells the animation to jump to its end.
    Event<> Skip;

    /// For the animation to call when it ends.
    void FinishedPlaying() { _hasLoaded = true; }
    void SkipAnimation();

private:
    void OnStartLoading() override;
    Routine DoIntroAnimation() override;

    Handle<Engine::AudioPlayer> _sound;
    bool _hasLoaded = false;
};

} // namespace KVB
