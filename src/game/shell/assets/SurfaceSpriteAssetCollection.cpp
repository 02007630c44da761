/*
 * Maps each surface type to its set of pictures, whose paths all derive from one name.
 */
#include "game/shell/assets/SurfaceSpriteAssetCollection.h"

#include "engine/resources/Resources.h"

using Engine::Resources::GetSprite;
using enum KVBEnums::SurfaceType;

namespace {

// "grass" gives "surfaces/grass", "surfaces/grass_backdrop" and "surfaces/grass_card". Both icons
// are the same sprite, because the grey look comes from how it is drawn. The order follows the
// fields of SurfaceSprites.
SurfaceSprites Named(std::string_view surface) {
    const std::string name = fmt::format("surfaces/{}", surface);
    return {GetSprite(name), GetSprite(name), GetSprite(name + "_backdrop"), GetSprite(name + "_card")};
}

} // namespace

SurfaceSpriteAssetCollection::SurfaceSpriteAssetCollection()
    : DictionaryAssetCollection({
          {Grass, Named("grass")},
          {Beach, Named("beach")},
          {Water, Named("water")},
          {Desert, Named("desert")},
          {Jungle, Named("jungle")},
          {Rock, Named("rock")},
          {Soil, Named("soil")},
          {Canyon, Named("canyon")},
          {Snow, Named("snow")},
          {AnyTypeOfLand, Named("land")},
          {AnyTypeOfLandOrBeach, Named("land_or_beach")},
      }) {}
