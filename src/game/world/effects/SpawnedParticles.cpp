/*
 * Plays all layers of an effect at once and has their object destroyed when the longest of them
 * has run out.
 */
#include "game/world/effects/SpawnedParticles.h"

void SpawnedParticles::Play() {
    for (const auto& system : _particleSystems)
        system->Play();
    Owner().DestroyAfter(GetLongestDuration());
}

float SpawnedParticles::GetLongestDuration() const {
    float longest = 0;
    for (const auto& system : _particleSystems)
        longest = std::max(longest, system->Settings().duration + system->Settings().lifetime.max);
    return longest;
}
