#pragma once

#include "game/shell/assets/AssetCollection.h"

namespace KVBEnums {

enum class MaterialType { UITransparent, UIClip, UIClipGreyscale, SpriteTransparent, SpriteGreyScale };

} // namespace KVBEnums

/// How a picture is drawn. The engine blends and clips everything, so only the colour is left to choose.
struct Material {
    /// For an `Image` or a `SpriteRenderer`.
    void ApplyTo(auto& picture) const { picture.SetGreyscale(isGreyscale); }

    bool isGreyscale = false;
};

/// The material of each kind.
class MaterialAssetCollection final
    : public KVB::DictionaryAssetCollection<KVBEnums::MaterialType, Material, MaterialAssetCollection> {
    using enum KVBEnums::MaterialType;

public:
    MaterialAssetCollection()
        : DictionaryAssetCollection({{UITransparent, {}},
                                     {UIClip, {}},
                                     {UIClipGreyscale, {.isGreyscale = true}},
                                     {SpriteTransparent, {}},
                                     {SpriteGreyScale, {.isGreyscale = true}}}) {}
};
