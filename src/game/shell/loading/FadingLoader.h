#pragma once

#include "engine/AnimationCurve.h"
#include "engine/Time.h"
#include "engine/ui/controls/Slider.h"
#include "game/shell/loading/Loader.h"

namespace KVB {

/// What both loading screens have: a progress bar, and a group that fades.
class FadingLoader : public Loader {
protected:
    FadingLoader(Engine::UI::CanvasGroup& group, Engine::UI::Slider& bar, float fadeDuration,
                 Engine::AnimationCurve fadeCurve)
        : _group(group), _bar(bar), _fadeDuration(fadeDuration), _fadeCurve(std::move(fadeCurve)) {}

    void SetProgress(float normalisedProgress) final { _bar->SetValue(normalisedProgress); }
    Routine DoOutroAnimation() final { return Fade(1, 0); }
    void LetTapsThrough() final { _group->SetBlocksPointers(false); }

    Routine Fade(float from, float to) {
        for (float elapsed = 0; elapsed < _fadeDuration;) {
            elapsed += Engine::Time::DeltaTime();
            _group->SetAlpha(Math::Lerp(from, to, _fadeCurve.Evaluate(elapsed / _fadeDuration)));
            co_yield NextFrame;
        }
    }

private:
    Handle<Engine::UI::CanvasGroup> _group;
    Handle<Engine::UI::Slider> _bar;
    float _fadeDuration;
    Engine::AnimationCurve _fadeCurve;
};

/// The loading screen, which fades in over the old scene and out over the new one.
class WEXALoader final : public FadingLoader {
public:
    WEXALoader(Engine::UI::CanvasGroup& group, Engine::UI::Slider& bar, float fadeDuration = 0.5f,
               Engine::AnimationCurve fadeCurve = Engine::AnimationCurve::EaseInOut())
        : FadingLoader(group, bar, fadeDuration, std::move(fadeCurve)) {}

private:
    Routine DoIntroAnimation() override { return Fade(0, 1); }
};

} // namespace KVB
