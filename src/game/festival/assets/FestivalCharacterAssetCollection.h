#pragma once

#include "game/festival/assets/FestivalCharacter.h"
#include "game/shell/assets/AssetCollection.h"

namespace KVBFestivalSystem {

/// The festival's managers by kind: their portraits, faces, names and colours.
class FestivalCharacterAssetCollection final
    : public KVB::DictionaryAssetCollection<FestivalCharacterType, FestivalCharacter,
                                            FestivalCharacterAssetCollection> {
public:
    FestivalCharacterAssetCollection();
};

} // namespace KVBFestivalSystem
