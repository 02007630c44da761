/*
 * Puts the managers that an island works with into a scene of their own and loads one cleared
 * island beside it, for tests to build on. The constructor loads the managers first and the island
 * after them; Open can then swap the island while the managers' scene stays. The helpers look for
 * free land and turn cells into pixels through the `island` handle, which Open renews, so a cell
 * found on one island says nothing about the next.
 */
#pragma once

#include "app/island/IslandScene.h"
#include "app/scenes/Economy.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "framework/scheduling/Scheduler.h"
#include "game/city/expansions/KVBBuySign.h"
#include "game/content/GameContent.h"
#include "game/interface/overlays/OverlayTemplates.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/shell/lifecycle/FPSLimiter.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/Destroyer.h"
#include "game/world/buildings/Scenery.h"
#include "game/world/grid/ObjectTemplateManager.h"
#include "game/world/input/IslandInput.h"
#include "game/world/roads/RoadBuilder.h"
#include "support/EngineTest.h"

namespace Support {

/// A test on a real island, without the screens around it.
class IslandTest : public EngineTest {
protected:
    using GridIndex = TALMOEngine::GridIndex;

    IslandTest() {
        App::RegisterIslandScenes();
        Engine::Scenes::Register("Managers", [](Engine::Scene& scene) {
            scene.AddObject("Scheduler").Add<TALMO::Scheduling::Scheduler>();
            scene.AddObject("FPSLimiter").Add<FPSLimiter>();
            KVBAudioManager::AddTo(scene.AddObject("Audio"));
            App::AddEconomy(scene);
            App::AddWorldManagers(scene);
            OverlayTemplates::AddOverlayCanvas(scene.AddObject("Overlays"));
        });
        Engine::Scenes::Load("Managers");
        Step();
        Open(Island::GoneGreenlands);
    }

    /// In place of the one that is loaded, which may be the same. All its land is owned, and cleared.
    void Open(Island which) {
        // The scene is unloaded by the name of the island's own object, so this relies on that
        // object being named like its scene.
        if (const auto* old = TALMOEngine::IsometricIsland::Current())
            Engine::Scenes::Unload(old->Owner().Name());
        Engine::Scenes::Load(std::string(NameOf(which)));
        Step(3);
        island = TALMOEngine::IsometricIsland::Current();
        // Only scenery and buy signs go; a tile of any other kind that comes with the island
        // stays, and FindMeadow works around it.
        for (TALMOEngine::GridElement& cell : island->Grid().Elements()) {
            cell.SetUnlocked(true);
            const TALMOEngine::GridTile* tile = cell.Tile();
            if (tile && (tile->Owner().Get<KVBScenery>() || tile->Owner().Get<KVBBuySign>()))
                island->Destroyer().DestroyTile(cell.Tile());
        }
        Step();
    }

    static Engine::Template TemplateOf(std::string_view name) {
        return TALMOEngine::ObjectTemplateManager::Instance()->GetTemplateWithName(name);
    }

    /// The top cell of the free square of grass, of that side, that is nearest to the middle of the island.
    GridIndex FindMeadow(int side) const {
        TALMOEngine::IsometricGrid& grid = island->Grid();
        const auto isFree = [&](GridIndex top) {
            // Footprint is given the corner with the highest u and v: for side 3 and top (4, 7)
            // that is (6, 9), with a size of 3 by 3. Bounds are checked first, because the grid
            // may only be indexed within them.
            for (const GridIndex cell : TALMOEngine::Footprint({top.u + side - 1, top.v + side - 1}, {side, side}))
                if (!grid.IsWithinBounds(cell) || grid[cell].Type() != KVBEnums::SurfaceType::Grass ||
                    grid[cell].Tile())
                    return false;
            return true;
        };
        const auto distance = [&](GridIndex top) {
            return Distance(grid.GetPositionForGridIndex(top), island->IslandBounds().Center());
        };
        GridIndex best = GridIndex::Invalid;
        // The distance is compared first, so the cells of a square are looked at only when it
        // would beat the best so far. It is measured from the top cell, not from the square's
        // middle. On a tie the earlier cell stays, and without a free square the result is
        // GridIndex::Invalid.
        for (const TALMOEngine::GridElement& cell : grid.Elements())
            if ((best.IsInvalid() || distance(cell.Index()) < distance(best)) && isFree(cell.Index()))
                best = cell.Index();
        return best;
    }

    /// The window's pixel at the middle of a cell.
    Vector2 PixelOf(GridIndex cell) const {
        // Half a cell is added both ways to get from the cell's corner to its middle.
        const Vector3 middle = island->Grid().GetWorldPositionForGridPoint(TALMOEngine::GridPoint(cell) +
                                                                           TALMOEngine::GridPoint(0.5f, 0.5f));
        return Engine::Screen::Flip().MapPoint(island->IslandCamera().WorldToScreen(middle.XY()));
    }

    Handle<TALMOEngine::IsometricIsland> island;
};

} // namespace Support
