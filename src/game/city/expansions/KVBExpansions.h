#pragma once

#include "engine/scene/Template.h"
#include "game/city/expansions/ExpansionBlock.h"
#include "game/world/grid/IsometricGrid.h"

#include <map>

/// An island's land, in blocks: which are owned, which are for sale, and what they cost. Its object has a
/// `Serializing`, and is created after the grid's.
class KVBExpansions final : public Engine::Component,
                            public TALMOEngine::IGridListener,
                            public TALMOEngine::ISerializingListener {
public:
    using Currencies = TALMOEngine::Currencies;
    using ExpansionBlock = ::ExpansionBlock;

    struct Settings {
        std::vector<KVBExpansionDefinition> blockDefinitions;
        /// It has a `KVBBuySign`.
        Engine::Template buySignTemplate;
        TALMOEngine::GridSize blockSize{Content::BlockSize, Content::BlockSize};
    };

    /// The seconds over which the scenery of a bought block disappears.
    static constexpr float DestroyDuration = 1;

    KVBExpansions(TALMOEngine::IsometricGrid& grid, Settings settings) : _grid(grid), _settings(std::move(settings)) {}

    TALMOEngine::IsometricGrid& Grid() const { return *_grid; }
    const Engine::Template& BuySignTemplate() const { return _settings.buySignTemplate; }

    // The blocks. Where there is none, these give null.

    TALMOEngine::GridSize BlockSize() const { return _settings.blockSize; }
    int BlocksU() const { return _blocksU; }
    int BlocksV() const { return _blocksV; }
    ExpansionBlock* GetBlock(int u, int v) const;
    ExpansionBlock* GetBlockForIndex(TALMOEngine::GridIndex index) const;
    /// Those that exist, u by u.
    const std::vector<ExpansionBlock*>& AllBlocks() const { return _allBlocks; }

    /// Whether the cell's block is for sale.
    bool HasBuySign(TALMOEngine::GridIndex index) const;
    bool HaveExpansionsLeft() const { return std::ranges::any_of(_allBlocks, &ExpansionBlock::CanUnlock); }
    /// False until whatever else is loaded has taken its place.
    bool IsShowingSigns() const { return _isShowingSigns; }

    int UnlockedBlocks() const { return CountBlocks(&ExpansionBlock::Unlocked); }
    int UnlockedBlocksWithGold() const { return CountBlocks(&ExpansionBlock::UnlockedWithGold); }
    int NumberOfInitiallyUnlockedBlocks() const;
    int BlocksGained() const { return UnlockedBlocks() - NumberOfInitiallyUnlockedBlocks(); }

    /// The owned cells of a surface.
    int GetUnlockedElementCount(KVBEnums::SurfaceType type) const;
    void DidUnlockTileWithType(KVBEnums::SurfaceType type) { ++_unlockedTileCountByType[type]; }

    /// The one way to a block. `price` has been paid already, and is empty for a gift.
    void UnlockBlock(ExpansionBlock& block, const Currencies& price);

    // Prices

    /// One for all islands; see `ExpansionPrices`.
    static int GoldCostCounter();
    static void SetGoldCostCounter(int counter);
    /// Of a whole block, for a city that does not go by the table of costs.
    Decimal ProfitBasedCashCost();
    Decimal ProfitPerHour();
    /// The owned cells with and without something on them, as they were when first asked for.
    int UsedElements();
    int UnusedElements();

    void OnGridDeserialized() override;

    Event<ExpansionBlock&> ExpansionUnlockedEvent;
    /// A block has come up for sale.
    Event<ExpansionBlock&> ExpansionCanUnlockChangedEvent;

private:
    static constexpr int NotComputed = -1;

    void OnCreate() override;
    void OnSerialize(const Save::DictionaryPtr& record) override;
    void OnDeserialize(const Save::Value& record) override;

    void CreateBlocks();
    void UnlockByDefault(ExpansionBlock& block);
    void PlaceSignsAndClearLand();
    Routine RemoveScenery(std::vector<Handle<TALMOEngine::GridTile>> tiles);
    void CalculatePriceVariables();
    void SaveRecord() const;

    int CountBlocks(bool (ExpansionBlock::*test)() const) const {
        return static_cast<int>(std::ranges::count_if(_allBlocks, test));
    }

    Handle<TALMOEngine::IsometricGrid> _grid;
    Settings _settings;
    int _blocksU = 0;
    int _blocksV = 0;
    /// By u, and then by v.
    std::vector<std::unique_ptr<ExpansionBlock>> _blocks;
    std::vector<ExpansionBlock*> _allBlocks;
    std::map<KVBEnums::SurfaceType, int> _unlockedTileCountByType;
    Delegate<void(const ExpansionBlock&)> _newBlockUnlocked;
    bool _isShowingSigns = false;

    Decimal _profitPerHour = NotComputed;
    int _usedElems = NotComputed;
    int _unusedElems = NotComputed;
};
