#pragma once

#include "framework/localization/LocalizedText.h"
#include "game/world/effects/ParticleType.h"

namespace Tweening {
class Tweener;
}

/// A short text, such as an amount collected, that appears, floats up, vanishes and destroys itself.
class Pling final : public Engine::Component {
public:
    /// The intro is played again in reverse when the move has ended.
    Pling(LocalizedText& valueLabel, Tweening::Tweener& introTweener, Tweening::Tweener& moveTweener);

    /// Starts over if it is showing already.
    void Show(LocalizedString value);
    void ShowWithParticles(LocalizedString value, KVBEnums::ParticleType particleType);

private:
    void OnMoveFinished();
    void OnIntroFinished();

    Handle<LocalizedText> _valueLabel;
    Handle<Tweening::Tweener> _introTweener;
    Handle<Tweening::Tweener> _moveTweener;
};
