// The blocks and their unlocking. What prices go by is in KVBExpansionsPrices.cpp.

#include "game/city/expansions/KVBExpansions.h"

#include "base/Errors.h"
#include "engine/routines/Waits.h"
#include "framework/scheduling/Scheduler.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Destroyer.h"
#include "game/world/buildings/Scenery.h"
#include "game/world/effects/ParticlesAssetCollection.h"
#include "game/world/effects/SpawnedParticles.h"
#include "packages/query/RandomSelection.h"

using namespace TALMOEngine;
using KVBEnums::SurfaceType;

namespace {

// A tile that covers several cells is met at each of them but listed once. The list holds handles
// because RemoveScenery works through it over many frames, during which a tile may disappear by
// other means.
std::vector<Handle<GridTile>> SceneryOn(const ExpansionBlock& block) {
    std::vector<Handle<GridTile>> tiles;
    for (const GridElement* cell : block.Cells())
        if (GridTile* tile = cell->Tile(); tile && tile->Owner().Get<KVBScenery>())
            if (std::ranges::count(tiles, Handle(tile)) == 0)
                tiles.emplace_back(tile);
    return tiles;
}

} // namespace

void KVBExpansions::OnCreate() {
    // GetBlockForIndex divides by both sizes, so neither may be zero.
    if (BlockSize().u < 1 || BlockSize().v < 1)
        throw ArgumentError(
            fmt::format("Block size must be at least 1x1. (blockSize{})", BlockSize().u < 1 ? 'U' : 'V'));
    // Now, since the buildings ask about their land while the grid is read.
    CreateBlocks();
    for (ExpansionBlock* block : _allBlocks)
        if (block->Definition().initiallyUnlocked && !block->Unlocked())
            UnlockByDefault(*block);
    // A pass of its own, so that every block is judged with all the starting land already owned.
    for (ExpansionBlock* block : _allBlocks)
        block->UpdateCanUnlock();
}

// The extent follows from the highest indices: definitions at (0, 0) and (2, 1) make 3 by 2
// blocks, with six slots of which four stay null.
void KVBExpansions::CreateBlocks() {
    for (const KVBExpansionDefinition& definition : _settings.blockDefinitions) {
        _blocksU = std::max(_blocksU, definition.index.u + 1);
        _blocksV = std::max(_blocksV, definition.index.v + 1);
    }
    if (const GridSize size = _grid->Size(); size.u < _blocksU * BlockSize().u || size.v < _blocksV * BlockSize().v)
        Log::Warning("Grid size mismatch: {0} x {1} > {2} or {3} x {4} > {5}", _blocksU, BlockSize().u, size.u,
                     _blocksV, BlockSize().v, size.v);

    // `_blocksV` is the stride, so it must be final before the first block is stored: with 2 of
    // them, block (2, 1) goes to slot 2 * 2 + 1 = 5. GetBlock uses the same formula. If two
    // definitions share an index the later one replaces the earlier, which is why `_allBlocks` is
    // gathered only afterwards.
    _blocks.resize(static_cast<std::size_t>(_blocksU * _blocksV));
    for (const KVBExpansionDefinition& definition : _settings.blockDefinitions)
        _blocks.at(static_cast<std::size_t>(definition.index.u * _blocksV + definition.index.v)) =
            std::make_unique<ExpansionBlock>(*this, definition);
    for (const auto& block : _blocks)
        if (block)
            _allBlocks.push_back(block.get());
}

void KVBExpansions::UnlockByDefault(ExpansionBlock& block) {
    block.SetCanUnlock(true);
    if (!block.CanUnlock())
        Log::Warning("Unable to unlock by default, visfrac = {0}", block.VisibleFraction());
    // Uncounted, the land that the player starts with would have the advisor call an empty island full.
    if (block.Unlock(std::nullopt))
        KVBGameStats::Instance()->OnNewBlockUnlocked(*_grid, block.Origin(), block.Size());
}

// Counts the owned cells by surface, leaving out those of type None. The delegate that UnlockBlock
// calls is bound only here, so blocks are to be bought after the grid has been read. The signs
// wait another frame, until whatever else is loaded stands on its cells.
void KVBExpansions::OnGridDeserialized() {
    for (const GridElement& cell : _grid->Elements())
        if (cell.Unlocked() && cell.Type() > SurfaceType::None)
            DidUnlockTileWithType(cell.Type());
    _newBlockUnlocked = Bind(this, [this](const ExpansionBlock& block) {
        KVBGameStats::Instance()->OnNewBlockUnlocked(*_grid, block.Origin(), block.Size());
    });
    TALMO::Scheduling::Scheduler::Instance()->ExecuteNextFrame(Owner(),
                                                               Bind(this, &KVBExpansions::PlaceSignsAndClearLand));
}

void KVBExpansions::PlaceSignsAndClearLand() {
    // Goes up before the loop, so that a block that asks IsShowingSigns while its sign is updated
    // gets true.
    _isShowingSigns = true;
    for (ExpansionBlock* block : _allBlocks) {
        block->UpdateBuySign();
        // What is left when the game is closed while a block is being cleared.
        if (block->Unlocked())
            for (const Handle<GridTile>& tile : SceneryOn(*block))
                _grid->Island().Destroyer().DestroyTile(tile.Get());
    }
}

ExpansionBlock* KVBExpansions::GetBlock(int u, int v) const {
    if (u < 0 || v < 0 || u >= _blocksU || v >= _blocksV)
        return nullptr;
    return _blocks.at(static_cast<std::size_t>(u * _blocksV + v)).get();
}

// An index beyond the grid is logged but still looked up, and gives null once it lies past the
// last block. With blocks of 4 by 4, cell (9, 3) belongs to block (2, 0).
ExpansionBlock* KVBExpansions::GetBlockForIndex(GridIndex index) const {
    if (index.u >= _grid->Size().u || index.v >= _grid->Size().v)
        Log::Warning("Out of bounds");
    return index.IsInvalid() ? nullptr : GetBlock(index.u / BlockSize().u, index.v / BlockSize().v);
}

bool KVBExpansions::HasBuySign(GridIndex index) const {
    const ExpansionBlock* block = GetBlockForIndex(index);
    return block && block->CanUnlock();
}

int KVBExpansions::NumberOfInitiallyUnlockedBlocks() const {
    return static_cast<int>(
        std::ranges::count(_settings.blockDefinitions, true, &KVBExpansionDefinition::initiallyUnlocked));
}

int KVBExpansions::GetUnlockedElementCount(SurfaceType type) const {
    const auto found = _unlockedTileCountByType.find(type);
    return found != _unlockedTileCountByType.end() ? found->second : 0;
}

// If the block refuses, nothing is cleared, saved, counted or announced. Otherwise the statistics
// hear of the block before the listeners of the event do, so these find it counted.
void KVBExpansions::UnlockBlock(ExpansionBlock& block, const Currencies& price) {
    if (!block.Unlock(price))
        return;
    StartRoutine(RemoveScenery(SceneryOn(block)));
    SaveRecord();

    // Rounded before the test, so that a price of 0.4 gold counts as none.
    if (const int goldSpent = price.GetValue(Currencies::Gold).Round().ToInt32(); goldSpent > 0)
        KVBGameStats::Instance()->AddGoldSpent_Expansions(goldSpent);
    _newBlockUnlocked(block);
    ExpansionUnlockedEvent(block);
}

// Removes the tiles in random order, with equal pauses that add up to DestroyDuration: 20 tiles
// are 0.05 seconds apart. A tile that has gone meanwhile is skipped without a pause, so the whole
// then ends sooner. An empty list never reaches the division.
Routine KVBExpansions::RemoveScenery(std::vector<Handle<GridTile>> tiles) {
    OrvaneLinq::ShuffleNonAlloc(tiles);
    for (const Handle<GridTile>& tile : tiles) {
        if (!tile)
            continue;
        auto& dust = ParticlesAssetCollection::Instance()
                         ->GetAsset(KVBEnums::ParticleType::SceneryDestroy)
                         .Instantiate<SpawnedParticles>(&Owner());
        // The position is read from the tile, so the dust has to be placed before the tile is
        // destroyed.
        dust.Owner().SetPosition(_grid->GetWorldPositionForGridPoint(tile->Middle()));
        dust.Play();
        KVBAudioManager::Instance()->PlayClip(KVBEnums::Clip::SceneryDestroy);
        _grid->Island().Destroyer().DestroyTile(tile.Get());
        co_yield Seconds(DestroyDuration / static_cast<float>(tiles.size()));
    }
}

void KVBExpansions::SaveRecord() const {
    Owner().Require<Serializing>().Serialize();
}
