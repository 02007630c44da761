/*
 * Pictures a building in two layers, the ground it needs and its icon. The node from Describe has
 * to be built before Show is called, because that is what fills the two image handles.
 */
#include "game/interface/buildings/speedup/BuildingThumbnail.h"

#include "game/interface/buildings/BuildingPicture.h"
#include "game/interface/kit/Texts.h"
#include "game/shell/assets/SurfaceSpriteAssetCollection.h"
#include "game/world/buildings/Building.h"

using namespace Kit;

Node BuildingThumbnail::Describe() {
    return Node("Thumbnail").Size(176, 140).Holding(Picture().As(&_surfaceFrameImage), Picture().As(&_frontImage));
}

void BuildingThumbnail::Show(const TALMOEngine::Building& building) const {
    const SurfaceSpriteAssetCollection& surfaces = *SurfaceSpriteAssetCollection::Instance();
    const KVBEnums::SurfaceType surface = building.Tile().RequiredGridType();
    // A surface without an entry of its own falls back to the picture for AnyTypeOfLand.
    _surfaceFrameImage->SetSprite(
        surfaces.GetAsset(surfaces.ContainsAsset(surface) ? surface : KVBEnums::SurfaceType::AnyTypeOfLand)
            .ShopBackground);
    ShowStanding(*_frontImage, building.PopupIconSprite(), {140, 124}, 9);
}
