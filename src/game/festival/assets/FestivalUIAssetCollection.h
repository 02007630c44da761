#pragma once

#include "engine/render/Sprite.h"
#include "game/shell/assets/AssetCollection.h"

#include <cstdint>

namespace KVBFestivalSystem {

/// The festival's interface pictures that are not a currency's own. Saved nowhere; the numbers follow the list.
enum class FestivalUISpriteType : std::int32_t {
    FoodIcon = 0,
    EnergyIcon = 1,
    FestivalBuildingPreview = 2,
    ProgressBarStarOpen = 3,
    ProgressBarStarReady = 4,
    ProgressBarStarDone = 5,
    CitizenIcon = 6,
};

/// The festival's interface pictures by kind, and by name for the white-edged currency icons over the town.
class FestivalUIAssetCollection final
    : public KVB::DictionaryAssetCollection<FestivalUISpriteType, Engine::Sprite, FestivalUIAssetCollection> {
public:
    FestivalUIAssetCollection();

    /// The first entry whose sprite goes by `spriteName`, such as "crate_stroke"; null if none does.
    Engine::Sprite FindSprite(std::string_view spriteName) const;

private:
    std::vector<Engine::Sprite> _entries;
};

} // namespace KVBFestivalSystem
