#pragma once

#include "base/Decimal.h"
#include "engine/scene/Template.h"
#include "game/world/grid/GridTile.h"

class ExpansionBlock;
class KVBBuySignChest;

/// The sign on a block that is for sale. On a block that leads to another island a chest waits beside it.
class KVBBuySign final : public Engine::Component, public TALMOEngine::IGridTileListener {
public:
    KVBBuySign(Engine::SpriteRenderer& sign, KVBBuySignChest& chest);

    static Engine::Template MakeTemplate();
    /// On the free cell nearest to the middle of the block's land, from which it clears the scenery. Null without one.
    static TALMOEngine::GridTile* PlaceOn(const ExpansionBlock& block, const Engine::Template& signTemplate);

    void EnableChest(bool isOnWater);
    /// Fills the chest, if there is one, and lets it outlive the sign.
    void Buy(Decimal reward);

    void OnGridTileStatusChanged(TALMOEngine::GridTile::Status oldStatus) override;

private:
    Handle<Engine::SpriteRenderer> _sign;
    Handle<KVBBuySignChest> _chest;
    bool _haveChest = false;
};
