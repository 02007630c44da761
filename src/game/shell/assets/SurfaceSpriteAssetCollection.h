#pragma once

#include "engine/render/Sprite.h"
#include "game/content/SurfaceType.h"
#include "game/shell/assets/AssetCollection.h"

/// How a surface is shown. All are null for a surface that has no pictures.
struct SurfaceSprites {
    Engine::Sprite Icon;
    /// To be drawn in greyscale.
    Engine::Sprite GrayIcon;
    /// Behind a building in its popup, and on its card in the shop.
    Engine::Sprite Background;
    Engine::Sprite ShopBackground;
};

/// The pictures of each surface that a building can need.
class SurfaceSpriteAssetCollection final
    : public KVB::DictionaryAssetCollection<KVBEnums::SurfaceType, SurfaceSprites, SurfaceSpriteAssetCollection> {
public:
    SurfaceSpriteAssetCollection();
};
