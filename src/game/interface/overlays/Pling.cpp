/*
 * Runs a floating text through its short life by chaining two tweeners. `Show` starts the intro
 * and the move together, the end of the move plays the intro backwards, and the end of that
 * destroys the object. Nobody else needs to clean it up, and a reference to it must not be kept.
 */
#include "game/interface/overlays/Pling.h"

#include "framework/tweening/Tweener.h"
#include "game/world/effects/ParticlesAssetCollection.h"
#include "game/world/effects/SpawnedParticles.h"

Pling::Pling(LocalizedText& valueLabel, Tweening::Tweener& introTweener, Tweening::Tweener& moveTweener)
    : _valueLabel(valueLabel), _introTweener(introTweener), _moveTweener(moveTweener) {
    introTweener.FinishedPlaying += Bind(this, &Pling::OnIntroFinished);
    moveTweener.FinishedPlaying += Bind(this, &Pling::OnMoveFinished);
}

void Pling::Show(LocalizedString value) {
    _valueLabel->SetLocalizedString(std::move(value));
    for (const auto& tweener : {_introTweener, _moveTweener}) {
        tweener->StopAndReset();
        tweener->Play();
    }
}

void Pling::ShowWithParticles(LocalizedString value, KVBEnums::ParticleType particleType) {
    auto& particles = ParticlesAssetCollection::Instance()->GetAsset(particleType).Instantiate<SpawnedParticles>();
    // The particles are not made a child of the pling, so they stay where it began while it floats
    // up.
    particles.Owner().SetPosition(Owner().Position());
    particles.Play();
    Show(std::move(value));
}

void Pling::OnMoveFinished() {
    _introTweener->StopAndReset();
    _introTweener->PlayReverse();
}

void Pling::OnIntroFinished() {
    // The intro finishes twice: forwards once the text has popped up, when it must stay, and
    // reversed once it has shrunk away.
    if (_introTweener->IsPlaybackReversed())
        Owner().Destroy();
}
