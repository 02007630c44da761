/*
 * Sets up a small map in a headless engine, so that tests can place, flip and tap buildings
 * without the rest of the game. The constructor builds the managers once; Load then builds the
 * island under a root of its own and can be called again to replace it, while the managers stay.
 * The helpers drive the Builder in the order it needs: begin, flip if wanted, drag, confirm.
 * Building goes through all of these and then looks up the result by its cell.
 */
#pragma once

#include "engine/render/Camera.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/storage/Storage.h"
#include "game/interface/overlays/OverlayTemplates.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/buildings/Destroyer.h"
#include "game/world/buildings/KVBBuilderManager.h"
#include "game/world/buildings/Scenery.h"
#include "game/world/grid/GridOverlay.h"
#include "game/world/grid/ObjectTemplateManager.h"
#include "game/world/icons/GridTileIconAssetCollection.h"
#include "game/world/icons/GridTileIconManager.h"
#include "game/world/templates/PreviewTemplate.h"
#include "game/world/templates/TileTemplates.h"
#include "support/EngineTest.h"

namespace TALMOEngine {

// GoogleTest finds this by argument-dependent lookup, so a failed expectation prints the index as
// text rather than as raw bytes.
inline void PrintTo(GridIndex index, std::ostream* out) {
    *out << index.ToString();
}

/// A building that counts its taps.
class TestBuilding final : public Building {
public:
    using Building::Building;

    // Replaces the handler of Building without calling it, so a tap changes nothing here but the
    // count.
    void ClickHandler(Engine::Object&) override { ++clicks; }

    int clicks = 0;
};

/// An island of 10 x 10 bought cells, grass but for water at u = 0, with the managers that buildings need and none of
/// the economy. A Hut (1 x 1) and a Barn (2 x 1) are built at once, a Hall (2 x 2) in 100 s; each takes 100 s to
/// demolish. A Tree is scenery.
class SmallIsland {
public:
    // UsualGrid writes ten columns by hand in each row, so a change of this number needs a change
    // of that row too.
    static constexpr int Side = 10;

    // The templates below are initialised before this body runs, though they are declared after
    // it, so they can be handed to the template manager here.
    explicit SmallIsland(Support::HeadlessEngine& engine) : _engine(engine) {
        Engine::Build("Managers", nullptr, [this](Engine::Object& managers) {
            managers.AddChild("Scheduler").Add<TALMO::Scheduling::Scheduler>();
            KVBAudioManager::AddTo(managers.AddChild("Audio"));
            OverlayTemplates::AddOverlayCanvas(managers.AddChild("Overlays"));
            managers.AddChild("Icons").Add<GridTileIconAssetCollection>();
            managers.AddChild("Templates").Add<ObjectTemplateManager>(std::vector{hut, barn, hall, tree});
            Engine::Object& cranes = managers.AddChild("Cranes");
            cranes.Add<KVBBuilderManager>();
            cranes.Add<Serializing>("Cranes");
        });
        engine.Step();
        Load();
    }

    // Without settings the grid is that of UsualGrid. The present island goes first, so there are
    // never two roots named Isle from this class.
    void Load(std::optional<IsometricGrid::Settings> settings = {}) {
        Unload();
        _island = Engine::Build("Isle", nullptr, [&](Engine::Object& root) {
                      Furnish(root, settings.value_or(UsualGrid()));
                  }).Get<IsometricIsland>();
        // Elements are unlocked one by one after the build, so the cells count as bought whatever
        // settings were passed.
        for (GridElement& element : Grid().Elements())
            element.SetUnlocked(true);
        _engine.Step();
    }

    // Does nothing while there is no island, as in the first Load from the constructor. The step
    // gives the engine a frame to carry out the destruction before a new root is built.
    void Unload() {
        if (_island) {
            _island->Owner().Destroy();
            _engine.Step();
        }
    }

    IsometricIsland& Island() const { return *_island; }
    IsometricGrid& Grid() const { return _island->Grid(); }
    // The return type is qualified because the member function of the same name hides it inside
    // the class.
    TALMOEngine::Builder& Builder() const { return _island->Builder(); }
    TALMOEngine::Destroyer& Destroyer() const { return _island->Destroyer(); }
    static KVBBuilderManager& Cranes() { return *KVBBuilderManager::Instance(); }
    static Save::Dictionary& Saved() {
        return TALMO::Storage::Storage::Get(TALMO::Storage::StorageLifecycle::Game)->Root();
    }

    /// The grid record.
    static std::map<std::string, std::string> Entries() {
        // "Isle" is the name that Furnish gives to the grid's Serializing. Without such a record
        // the map comes back empty.
        std::map<std::string, std::string> entries;
        if (const Save::Value* record = Saved().Find("Isle"))
            for (const auto& [key, value] : *record->As<Save::DictionaryPtr>())
                entries[key] = value.ToString();
        return entries;
    }

    // Finds the tile first and then the TestBuilding on the same object; a cell without a tile
    // gives a null handle.
    Handle<TestBuilding> At(int u, int v) const {
        const GridTile* tile = Grid().TileAt({u, v});
        return tile ? tile->Owner().Get<TestBuilding>() : nullptr;
    }

    void DragTo(int u, int v) const {
        // Half a cell is added to aim at the middle: cell (3, 4) becomes the point (3.5, 4.5), far
        // from the borders where rounding could pick a neighbour.
        const GridPoint centre = GridPoint(GridIndex(u, v)) + GridPoint(0.5f, 0.5f);
        Builder().UpdatePosition(Grid().GetWorldPositionForGridPoint(centre).XY(), false);
    }

    // Toggles the mirroring, so a second call turns the tile back. BeginBuild has to come first,
    // since this reads the current tile.
    void Flip() const {
        Builder().UpdateMirrored(!Builder().CurrentTile()->Mirrored());
        _engine.Wait(0.15);
    }

    // FinishBuild need not be over when it returns, hence the wait until the Builder is idle.
    void Confirm() const {
        Builder().FinishBuild();
        _engine.WaitUntil([this] { return !Builder().IsBuilding(); });
    }

    /// As the player does it.
    Handle<TestBuilding> Build(const Engine::Template& kind, int u, int v, bool mirrored = false) const {
        // The frame after BeginBuild lets the new tile start up before it is touched. Flipping
        // comes before the drag, so the position set last belongs to the tile as it will stand.
        Builder().BeginBuild(kind);
        _engine.Step();
        if (mirrored)
            Flip();
        DragTo(u, v);
        Confirm();
        return At(u, v);
    }

    /// As if the game had been closed for so long; then one frame.
    void Skip(double seconds) const {
        // Just the UTC clock jumps; the engine itself moves on by one step, so Skip(100) spans the
        // Hall's building time without a hundred seconds of frames.
        _engine.clocks.utcNow = _engine.clocks.utcNow.AddSeconds(seconds);
        _engine.Step();
    }

    const Engine::Template hut = MakeBuilding("Hut", {1, 1}, 0);
    const Engine::Template barn = MakeBuilding("Barn", {2, 1}, 0);
    const Engine::Template hall = MakeBuilding("Hall", {2, 2}, 100);
    // Has to stand before tree, whose initialiser reads it: members are initialised in the order
    // of their declaration.
    const Content::SceneryDefinition treeDefinition{"Tree", "world/Oak", KVBEnums::SurfaceType::Grass};
    const Engine::Template tree = TileTemplates::MakeScenery(treeDefinition);

private:
    static Engine::Template MakeBuilding(std::string name, GridSize size, int constructionTime) {
        const Content::BuildingDefinition definition{.sprite = "buildings/Cottage",
                                                     .gridSizeU = size.u,
                                                     .gridSizeV = size.v,
                                                     .requiredGridType = KVBEnums::SurfaceType::Grass,
                                                     .constructionTime = constructionTime,
                                                     .demolishTime = 100};
        // The definition is captured by value because the lambda runs when a building is made,
        // long after this function has returned.
        return Engine::Template(std::move(name), [definition](Engine::Object& object) {
            Building::Settings settings = TileTemplates::AddBuildingParts(object, definition);
            object.Add<TestBuilding>(std::move(settings));
        });
    }

    // One line per v and one tab-separated entry per u: the leading 3 is the water at u = 0, the
    // nine 1s are grass. Cell (0, 4) is water and (1, 4) grass. The rows are all alike.
    static IsometricGrid::Settings UsualGrid() {
        std::string map;
        for (int v = 0; v < Side; ++v)
            map += "3\t1\t1\t1\t1\t1\t1\t1\t1\t1\n";
        return {.size = {Side, Side}, .elementTypes = map};
    }

    static void Furnish(Engine::Object& root, IsometricGrid::Settings settings) {
        auto& island = root.Add<IsometricIsland>(Rect{-500, -450, 1000, 450});
        root.AddChild("MainCamera").Add<Engine::Camera>().Owner().SetLocalPosition({0, -275});
        Engine::Object& grid = root.AddChild("Grid");
        // A reference, so the assignments below reach the island itself. The grid must be assigned
        // before GridOverlay is added, as that is given parts.grid.
        IsometricIsland::Parts& parts = island.GetParts();
        parts.grid = grid.Add<IsometricGrid>(island, std::move(settings));
        grid.Add<GridOverlay>(parts.grid);
        grid.Add<Serializing>("Isle");
        parts.builder = root.Add<TALMOEngine::Builder>(island, MakePreviewTemplate());
        parts.destroyer = root.Add<TALMOEngine::Destroyer>();
    }

    Support::HeadlessEngine& _engine;
    Handle<IsometricIsland> _island;
};

// Bases are constructed in the order listed, so the engine is ready when the constructor of
// SmallIsland steps it, and it outlives the island at the end.
class SmallIslandTest : public Support::EngineTest, public SmallIsland {
protected:
    SmallIslandTest() : SmallIsland(static_cast<HeadlessEngine&>(*this)) {}
};

} // namespace TALMOEngine
