#pragma once

#include "engine/scene/Template.h"
#include "game/shell/assets/AssetCollection.h"
#include "game/world/effects/ParticleType.h"

/// The templates of the one-shot effects; each has a `SpawnedParticles`.
class ParticlesAssetCollection final
    : public KVB::DictionaryAssetCollection<KVBEnums::ParticleType, Engine::Template, ParticlesAssetCollection> {
public:
    ParticlesAssetCollection();
};
