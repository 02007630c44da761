#pragma once

#include "engine/scene/Template.h"
#include "game/interface/overlays/PlingType.h"
#include "game/shell/assets/AssetCollection.h"

/// The templates of the floating texts; each has a `Pling`.
class PlingAssetCollection final
    : public KVB::DictionaryAssetCollection<KVBEnums::PlingType, Engine::Template, PlingAssetCollection> {
public:
    PlingAssetCollection();
};
