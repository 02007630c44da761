#pragma once

#include "engine/scene/Template.h"
#include "game/city/chests/Chest.h"

/// The chest that falls on an island once, as a tile of its own. On land that is not bought yet it cannot be opened.
class DropChest final : public Chest {
public:
    static constexpr std::string_view TemplateName = "DropChest";

    /// `maxGoldReward` is exclusive.
    DropChest(Parts parts, TALMOEngine::GridTile& tile, int minGoldReward, int maxGoldReward)
        : Chest(std::move(parts)), _tile(tile), _minGoldReward(minGoldReward), _maxGoldReward(maxGoldReward) {}

    static Engine::Template MakeTemplate();

    bool CanCollect() const;
    void Collect() override;
    bool IsOnWater() const override { return _tile->RequiredGridType() == KVBEnums::SurfaceType::Water; }

private:
    void OnCreate() override;
    void AnimationEnd() override;

    Handle<TALMOEngine::GridTile> _tile;
    int _minGoldReward;
    int _maxGoldReward;
};
