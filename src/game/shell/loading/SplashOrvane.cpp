/*
 * Starts the packages and the sound, then holds the intro until a flag is set.
 */
#include "game/shell/loading/SplashOrvane.h"

#include "game/shell/KVBSettings.h"
#include "game/shell/startup/PackagesBootstrapper.h"

namespace KVB {

void SplashOrvane::SkipAnimation() {
    Skip();
    // Set here too, so the switch goes on even if no handler of `Skip` calls `FinishedPlaying`.
    _hasLoaded = true;
}

void SplashOrvane::OnStartLoading() {
    OrvanePackageBootstrapper::PackagesBootstrapper::Initialize();
    if (KVBSettings::Instance().SoundEffectsEnabled())
        _sound->Play();
}

Routine SplashOrvane::DoIntroAnimation() {
    while (!_hasLoaded)
        co_yield NextFrame;
}

} // namespace KVB
