#pragma once

#include "engine/render/Sprite.h"
#include "game/shell/assets/AssetCollection.h"

/// The pictures of the quests, by their "sprite" property; with "_small" added, those for the HUD.
class QuestSpriteAssetCollection final
    : public KVB::DictionaryAssetCollection<std::string, Engine::Sprite, QuestSpriteAssetCollection> {
public:
    QuestSpriteAssetCollection();
};
