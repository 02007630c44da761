#include "bench/Bench.h"
#include "bench/FirstFrame.h"

#include "base/save/SaveCodec.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentIndex.h"
#include "framework/storage/Storage.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/city/expansions/KVBExpansions.h"
#include "game/city/islands/IslandExtensions.h"
#include "game/city/islands/KVBIslandsManager.h"
#include "game/content/Island.h"
#include "game/interface/popups/PopupManager.h"
#include "game/shell/cloud/StorageController.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/buildings/Destroyer.h"
#include "game/world/buildings/Scenery.h"
#include "game/world/grid/ObjectTemplateManager.h"
#include "game/world/input/CameraRig.h"
#include "game/world/roads/Road.h"
#include "game/world/roads/RoadBuilder.h"
#include "game/world/traffic/Vehicle.h"
#include "support/Playing.h"

#include <fstream>
#include <sys/resource.h>

// The whole game on its largest island, built full through the game's own operations: all land bought, a grid of
// roads, and houses, shops, halls and gardens between them, with the traffic that the roads bring.

namespace {

using namespace TALMOEngine;

constexpr int Street = 5;
/// Of two cells a side, the sizes that fill a block between the streets four to a block.
constexpr std::array LargeBuildings{"Bungalow",       "Bakery",      "FamilyHome",  "Cafe",           "VillageHall",
                                    "Villa",          "Pizzeria",    "Playground",  "ApartmentHouse", "ToyShop",
                                    "DuckPond",       "CanalHouses", "Cinema",      "FireStation",    "ModernVilla",
                                    "Bank",           "Carousel",    "HighRise",    "OfficeTower",    "Library",
                                    "BoulevardFlats", "Windmill",    "TennisCourt", "RoundTower"};
/// Where a large one does not fit.
constexpr std::array SmallBuildings{"Cottage", "IceCreamStand", "FlowerBed", "Townhouse", "Florist", "OakTree"};

IsometricIsland& CurrentIsland() {
    return *IsometricIsland::Current();
}

Engine::Template TemplateOf(std::string_view name) {
    return ObjectTemplateManager::Instance()->GetTemplateWithName(name);
}

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

double PeakResidentMiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Buys every block as a gift, and clears what scenery is left on the land.
void ClearLand(Support::HeadlessEngine& engine) {
    // Land comes up for sale a ring at a time, as the blocks next to it are bought.
    KVBExpansions& expansions = *Engine::Find<KVBExpansions>();
    while (expansions.HaveExpansionsLeft()) {
        for (ExpansionBlock* block : expansions.AllBlocks())
            if (block->CanUnlock())
                expansions.UnlockBlock(*block, {});
        engine.Step();
    }
    engine.Wait(KVBExpansions::DestroyDuration + 1);
    for (GridElement& cell : CurrentIsland().Grid().Elements())
        if (const GridTile* tile = cell.Tile(); tile && tile->Owner().Get<KVBScenery>())
            CurrentIsland().Destroyer().DestroyTile(cell.Tile());
    engine.Step(2);
}

bool IsStreet(GridIndex cell) {
    return cell.u % Street == 0 || cell.v % Street == 0;
}

int LayStreets(Support::HeadlessEngine& engine) {
    RoadBuilder& roads = CurrentIsland().RoadBuilder();
    roads.BeginRoad(TemplateOf("Road"));
    for (const GridElement& cell : CurrentIsland().Grid().Elements())
        if (IsStreet(cell.Index()) && !cell.Tile())
            roads.PlaceRoad(cell.Index());
    roads.CancelRoad();
    engine.Step(2);
    return static_cast<int>(std::ranges::count_if(CurrentIsland().Grid().Tiles(), [](const Handle<GridTile>& tile) {
        return tile->Owner().Get<Road>() != nullptr;
    }));
}

/// As the builder does after a purchase; `anchor` is the cell of the far corner.
bool StartBuilding(std::string_view name, GridIndex anchor, bool mirrored) {
    auto& tile = TemplateOf(name).Instantiate<GridTile>(&CurrentIsland().Grid().Owner());
    tile.SetStatus(GridTile::Status::Preview);
    if (CurrentIsland().Builder().BuildAt(tile, anchor, mirrored, false))
        return true;
    tile.Owner().SetActive(false);
    tile.Owner().Destroy();
    return false;
}

/// Fills the blocks between the streets, in the order of their distance from the middle, until `count` buildings
/// stand; gives how many do.
int FillBlocks(Support::HeadlessEngine& engine, int count) {
    IsometricGrid& grid = CurrentIsland().Grid();
    std::vector<GridIndex> plots;
    for (int u = 1; u + 1 < grid.Size().u; u += 2)
        for (int v = 1; v + 1 < grid.Size().v; v += 2)
            if (u % Street != 0 && v % Street != 0)
                plots.push_back({u, v});
    const GridIndex middle{grid.Size().u / 2, grid.Size().v / 2};
    const auto distance = [&](GridIndex cell) { return std::hypot(cell.u - middle.u, cell.v - middle.v); };
    std::ranges::stable_sort(plots, {}, distance);

    int built = 0;
    for (const GridIndex top : plots) {
        if (std::ssize(Engine::FindAll<KVBBuilding>()) >= count)
            break;
        const auto name = [&](const auto& names) {
            return names[Engine::Random::Range(0, static_cast<int>(std::ssize(names)))];
        };
        const bool mirrored = Engine::Random::Range(0, 2) == 1;
        if (StartBuilding(name(LargeBuildings), {top.u + 1, top.v + 1}, mirrored)) {
            ++built;
            continue;
        }
        for (const GridIndex cell :
             {top, GridIndex{top.u + 1, top.v}, GridIndex{top.u, top.v + 1}, GridIndex{top.u + 1, top.v + 1}})
            built += StartBuilding(name(SmallBuildings), cell, mirrored) ? 1 : 0;
        engine.Step();
    }
    engine.Step(2);
    for (KVBBuilding* building : Engine::FindAll<KVBBuilding>())
        building->FinishConstruction();
    engine.Wait(2);
    return built;
}

/// Taps through what the city's growth has brought up: a level-up for each level, and the like.
void DismissPopups(Support::HeadlessEngine& engine) {
    for (int i = 0; i < 500 && PopupManager::Instance()->IsShowingPopup(); ++i) {
        const std::vector<Support::Sight::Seen> buttons = Support::Sight::Find("\"Continue\"");
        if (!buttons.empty() && !Support::Sight::IsCovered(buttons.front()))
            engine.Tap(buttons.front().area.Center());
        else
            engine.Press(Platform::Key::Back);
        engine.Wait(1);
    }
}

/// Saves, and loads the island again from another one; gives how long the island took to come.
double ReloadIsland(Support::HeadlessEngine& engine, ::Island other) {
    KVBIslandsManager& islands = *KVBIslandsManager::Instance();
    islands.LoadIsland(other);
    engine.WaitUntil([] { return IsometricIsland::Current() && IsometricIsland::Current()->HasGridDeserialized(); });
    engine.Step(10);
    const auto start = std::chrono::steady_clock::now();
    islands.LoadIsland(Island::GoneGreenlands);
    engine.WaitUntil([] {
        const IsometricIsland* island = IsometricIsland::Current();
        return island && island->HasGridDeserialized() && island->Owner().Name() == NameOf(Island::GoneGreenlands);
    });
    const double milliseconds = Bench::Since(start);
    engine.Step(10);
    return milliseconds;
}

double MedianReload(Support::HeadlessEngine& engine) {
    constexpr int Reloads = 5;
    std::vector<double> times;
    times.reserve(Reloads);
    for (int i = 0; i < Reloads; ++i)
        times.push_back(ReloadIsland(engine, Island::BountyBreeze));
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// Frames at the game's rate, drawn, while `move` has its way with the camera before each.
Bench::Timings DrawnFrames(Support::HeadlessEngine& engine, int count, const Action& move) {
    engine.Step();
    engine.Draw();
    return Bench::Timings(count, [&] {
        move();
        engine.Step();
        engine.Draw();
    });
}

/// A finger held down on the island and moved a little each frame, back and forth across it. Counts the frames that
/// were drawn over a kept picture of the ground.
Bench::Timings Panning(Support::HeadlessEngine& engine, int count, int& overGround) {
    const Vector2 centre{640, 360};
    Vector2 finger = centre;
    Vector2 step{9, 4};
    engine.Post(Platform::Events::MouseButton{finger, true});
    engine.Step();
    int frame = 0;
    Bench::Timings timings = DrawnFrames(engine, count, [&] {
        if (++frame % 60 == 0)
            step = -step;
        finger = finger + step;
        engine.Post(Platform::Events::MouseMoved{finger});
        overGround += engine.window.groundQuads > 0 ? 1 : 0;
    });
    engine.Post(Platform::Events::MouseButton{finger, false});
    engine.Step(30);
    return timings;
}

/// Copies the island's records to the other nine, as a player with ten full islands has them; gives the keys.
std::vector<std::string> FillOtherIslands() {
    Save::Dictionary& root = TALMO::Storage::Storage::Get(TALMO::Storage::StorageLifecycle::Game)->Root();
    const std::string own(NameOf(Island::GoneGreenlands));
    std::vector<std::pair<std::string, Save::Value>> copies;
    for (const auto& [key, value] : root) {
        if (!key.starts_with(own))
            continue;
        for (const ::Island island : IslandExtensions::GetIslands())
            if (island != Island::GoneGreenlands)
                copies.emplace_back(std::string(NameOf(island)) + key.substr(own.size()), Save::CloneObject(value));
    }
    std::vector<std::string> keys;
    for (auto& [key, value] : copies) {
        if (!root.Find(key)) {
            keys.push_back(key);
            root.Set(key, std::move(value));
        }
    }
    return keys;
}

/// The longest frame from a month's absence to the city running again, through the title screen that a long absence
/// brings, drawn all the way.
double ComeBackAfterAMonth(Support::HeadlessEngine& engine) {
    std::vector<double> frames;
    const auto framesUntil = [&](const Delegate<bool()>& condition) {
        for (int frame = 0; frame < 3600 && !condition(); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            engine.Step();
            engine.Draw();
            frames.push_back(Bench::Since(start));
        }
    };
    // Leaving is before the absence: only the frame that comes back counts.
    engine.Post(Platform::Events::Focused{false});
    engine.Post(Platform::Events::Minimized{true});
    Engine::Application::Update();
    engine.clocks.Advance(30 * 24 * 3600.0);
    const auto start = std::chrono::steady_clock::now();
    engine.Post(Platform::Events::Minimized{false});
    engine.Post(Platform::Events::Focused{true});
    Engine::Application::Update();
    engine.Draw();
    frames.push_back(Bench::Since(start));
    framesUntil([] { return Engine::Scenes::Find("Welcome") && !KVB::Loader::IsLoading(); });
    WorldMapController::SetOpenIslandOnLoad(true);
    if (const std::optional<Vector2> play = Support::Sight::AwaitWithinReach(engine, "Play")) {
        engine.Post(Platform::Events::MouseButton{*play, true});
        engine.Post(Platform::Events::MouseButton{*play, false});
    }
    framesUntil([] {
        const IsometricIsland* island = IsometricIsland::Current();
        return Engine::Scenes::Find("Game") && !KVB::Loader::IsLoading() && island && island->HasGridDeserialized();
    });
    int after = 120;
    framesUntil([&] { return --after < 0; });
    StorageController::SaveAll();
    return std::ranges::max(frames);
}

void Measure(Support::HeadlessEngine& engine) {
    Support::Playing::StartToCity(engine);
    ClearLand(engine);
    const int roads = LayStreets(engine);
    const int quarter = FillBlocks(engine, 290);
    StorageController::SaveAll();
    const double quarterLoad = MedianReload(engine);
    const int buildings = quarter + FillBlocks(engine, 100'000);
    engine.Wait(30);
    StorageController::SaveAll();
    Bench::Report("city.buildings", buildings, "buildings");
    Bench::Report("city.road_cells", roads, "cells");
    Bench::Report("city.vehicles", static_cast<double>(Engine::FindAll<Vehicle>().size()), "vehicles");

    const double load = MedianReload(engine);
    Bench::Report("island.load", load, "ms");
    Bench::Report("island.load_quarter", quarterLoad, "ms");
    Bench::Report("island.load_growth", load / quarterLoad, "x");

    DismissPopups(engine);
    engine.Wait(5);
    Bench::Report("frame.update", Bench::Timings(600, [&] { engine.Step(); }).Median(), "ms");
    std::int64_t redrawn = 0;
    Bench::Report("frame.idle",
                  DrawnFrames(engine, 600,
                              [&] {
                                  for (const Platform::PixelRect& area : engine.window.redrawn)
                                      redrawn += area.Area();
                              })
                      .Median(),
                  "ms");
    Bench::Report("frame.idle_redrawn", static_cast<double>(redrawn) / 600, "pixels");
    Bench::Report("frame.idle_quads", static_cast<double>(engine.window.quads), "quads");
    Bench::Report("frame.idle_ground_quads", static_cast<double>(engine.window.groundQuads), "quads");
    int overGround = 0;
    Bench::Report("frame.pan", Panning(engine, 600, overGround).Percentile(99), "ms");
    Bench::Report("frame.pan_over_ground", overGround / 6.0, "%");
    Engine::Camera& camera = CurrentIsland().IslandCamera();
    const float defaultSize = camera.OrthographicSize();
    camera.SetOrthographicSize(CameraRig::MaxOrthographicSize);
    Bench::Report("frame.pan_wide", Panning(engine, 600, overGround).Percentile(99), "ms");
    camera.SetOrthographicSize(defaultSize);
    Bench::Report("memory.peak", PeakResidentMiB(), "MiB");

    double worst = 0;
    for (int i = 0; i < 3; ++i)
        worst = std::max(worst, ComeBackAfterAMonth(engine));
    Bench::Report("frame.catch_up", worst, "ms");

    // Every island in turn, twenty times: what the first round brings in must be all there is.
    std::size_t afterFirst = 0;
    for (int round = 0; round < 20; ++round) {
        for (const ::Island island : IslandExtensions::GetIslands()) {
            KVBIslandsManager::Instance()->LoadIsland(island);
            engine.WaitUntil(
                [] { return IsometricIsland::Current() && IsometricIsland::Current()->HasGridDeserialized(); });
            engine.Step(10);
            engine.Draw();
        }
        if (round == 0)
            afterFirst = ResidentBytes();
        if (round == 9)
            Bench::Report("memory.visits_tenth_round", static_cast<double>(ResidentBytes()) / (1 << 20), "MiB");
    }
    Bench::Report("memory.visits_first_round", static_cast<double>(afterFirst) / (1 << 20), "MiB");
    Bench::Report("memory.visits_twentieth_round", static_cast<double>(ResidentBytes()) / (1 << 20), "MiB");
    ReloadIsland(engine, Island::BountyBreeze);

    const std::vector<std::string> copies = FillOtherIslands();
    Bench::Report("save.all", Bench::Timings(15, [] { StorageController::SaveAll(); }).Median(), "ms");
    Save::Dictionary& root = TALMO::Storage::Storage::Get(TALMO::Storage::StorageLifecycle::Game)->Root();
    for (const std::string& key : copies)
        root.Remove(key);
    StorageController::SaveAll();

    constexpr int Starts = 7;
    std::vector<double> starts;
    starts.reserve(Starts);
    for (int i = 0; i < Starts; ++i)
        starts.push_back(Bench::FirstFrame::Measure(engine.files.DataFolder()));
    Bench::Report("start.first_frame", Bench::Timings(std::move(starts)).Median(), "ms");
}

const Bench::Group group("city", Measure);

} // namespace
