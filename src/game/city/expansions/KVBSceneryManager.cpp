/*
 * Covers the unsold blocks of an island with random scenery, once, and keeps in the save that this
 * was done. The reading of the grid and of the manager's own record each report to
 * CountInitialization, and the second report schedules the planting for the next frame. Overgrow
 * then draws from a list of templates for each surface, which is filled at the first request and
 * kept.
 */
#include "game/city/expansions/KVBSceneryManager.h"

#include "engine/Random.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/storage/StorageDictionary.h"
#include "game/city/expansions/KVBExpansions.h"
#include "game/city/islands/Calvoria.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/buildings/Scenery.h"
#include "game/world/grid/ObjectTemplateManager.h"
#include "packages/query/RandomSelection.h"

using namespace TALMOEngine;
using Engine::Template;

KVBSceneryManager::KVBSceneryManager(Calvoria& city, std::optional<SurfaceType> exclusiveElementType)
    : _city(city), _exclusiveElementType(exclusiveElementType) {}

void KVBSceneryManager::CountInitialization() {
    // Tests for exactly two, so that a further report does not schedule the planting again.
    if (++_initializationCounter == 2)
        TALMO::Scheduling::Scheduler::Instance()->ExecuteNextFrame(Owner(),
                                                                   Bind(this, &KVBSceneryManager::PlaceInitialScenery));
}

void KVBSceneryManager::SetInitialSceneryPlaced(bool placed) {
    _initialSceneryPlaced = placed;
    Owner().Require<Serializing>().Serialize();
}

void KVBSceneryManager::PlaceInitialScenery() {
    // Scenery that has been cleared since does not grow back at the next start, because the flag
    // comes from the save.
    if (_initialSceneryPlaced)
        return;
    for (const ExpansionBlock* block : _city->Expansions().AllBlocks())
        if (!block->Unlocked())
            Overgrow(*block);
    SetInitialSceneryPlaced(true);
}

// Cells that are taken, or on whose surface nothing grows, are dropped before the draw, so they
// don't use up the block's number of items. If 8 items are wanted and 5 cells remain, all 5 are
// planted.
void KVBSceneryManager::Overgrow(const ExpansionBlock& block) {
    std::vector<GridElement*> cells = block.Cells();
    std::erase_if(cells,
                  [this](const GridElement* cell) { return cell->Tile() || !HaveTemplateForType(cell->Type()); });
    OrvaneLinq::ShuffleNonAlloc(cells);
    for (const GridElement* cell : cells | std::views::take(block.Definition().sceneryItems)) {
        const Template scenery = GetTemplateForType(cell->Type());
        const bool mirrored = scenery.Get<GridTile>()->CanMirror() && Engine::Random::Value() >= 0.5f;
        _city->IsometricIsland().Builder().BuildAt(scenery, cell->Index(), mirrored, true);
    }
}

// An empty list is kept as well, so a surface without scenery is searched for only once. Templates
// that are added after the first request are not picked up. The reference stays good while lists
// for other surfaces are added, as a map doesn't move its entries.
const std::vector<Template>& KVBSceneryManager::TemplatesFor(SurfaceType type) {
    const auto [entry, isNew] = _availableTemplates.try_emplace(type);
    if (!isNew)
        return entry->second;
    for (const Template& candidate : ObjectTemplateManager::Instance()->AdditionalTemplates()) {
        const auto* scenery = candidate.Get<KVBScenery>();
        if (!scenery || !scenery->GrowsOn(_city->Island()))
            continue;
        const SurfaceType required = scenery->Tile().RequiredGridType();
        // Scenery for any land fits each land surface except the exclusive one, and all other
        // scenery needs its very own surface. Without an exclusive surface the optional is empty
        // and differs from every type, so nothing is shut out.
        if (required == SurfaceType::AnyTypeOfLand ? IsLand(type) && type != _exclusiveElementType : required == type)
            entry->second.push_back(candidate);
    }
    return entry->second;
}

Template KVBSceneryManager::GetTemplateForType(SurfaceType type) {
    const std::vector<Template>& templates = TemplatesFor(type);
    if (templates.empty())
        return {};
    return templates.at(static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(templates.size()))));
}

void KVBSceneryManager::OnSerialize(const Save::DictionaryPtr& record) {
    record->Set(InitialSceneryPlacedKey, _initialSceneryPlaced);
}

void KVBSceneryManager::OnDeserialize(const Save::Value& record) {
    _initialSceneryPlaced = KVB::StorageDictionary(record).Get(InitialSceneryPlacedKey, false);
}
