/*
 * Plays a sound from routines, once after a delay or repeatedly at random intervals.
 */
#include "game/shell/audio/KVBSoundOnEvent.h"

#include "base/Log.h"
#include "engine/Random.h"
#include "engine/routines/Waits.h"
#include "game/shell/audio/KVBAudioManager.h"

Routine KVBSoundOnEvent::PlayDelayed() {
    co_yield Seconds(_delay);
    KVBAudioManager::Instance()->PlayClip(_sound, _volume);
}

Routine KVBSoundOnRandomInterval::Repeat() {
    // The limits are read again before each wait, so they can change meanwhile. Negative or
    // reversed ones end the repetition for good.
    while (minimumInterval >= 0 && minimumInterval <= maximumInterval) {
        co_yield Seconds(Engine::Random::Range(minimumInterval, maximumInterval));
        PlaySound();
    }
    Log::Error(minimumInterval < 0 ? "Minimum interval can't be smaller than zero."
                                   : "Maximum interval can't be smaller than minimum interval.");
}
