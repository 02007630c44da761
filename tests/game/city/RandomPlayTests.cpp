// Seeded random play of the whole game over several islands, runs of the program and absences, which keeps the books.

#include "../land/LandTest.h"
#include "engine/Random.h"
#include "game/city/buildings/KVBResidentialBuilding.h"
#include "game/city/commerce/CommercialFestivalBuilding.h"
#include "game/city/commerce/CommercialProfitBehaviour.h"
#include "game/economy/KVBIslandState.h"
#include "game/interface/buildings/WorkPopupRequests.h"
#include "game/world/buildings/KVBBuilderManager.h"
#include "game/world/buildings/Scenery.h"
#include "game/world/icons/GridTileIconManager.h"
#include "game/world/roads/RoadBuilder.h"
#include "support/Installation.h"

namespace {

using namespace Land;
using KVBEnums::GridTileIconType;
using Support::HeadlessEngine;
using TALMOEngine::BuildingState;
using Shop = KVBFestivalSystem::CommercialFestivalBuilding;

constexpr std::array Islands{Island::GoneGreenlands, Island::BountyBreeze, Island::LagoonAtoll};
constexpr std::array Kinds{"Bungalow", "Bakery", "VillageHall", "Cottage"};
/// Two cells square each, side by side above one road.
constexpr int Plots = 4;
constexpr int Runs = 5;

// The place is kept in the saved game because FindPlots could not find it again: once roads and
// buildings stand there, its cells are no longer free.
std::string PlaceKey(Island island) {
    return fmt::format("RandomPlay.{}", NameOf(island));
}

/// The top cell of the row of plots: free grass, and bought, wide enough for them and their road.
GridIndex FindPlots() {
    TALMOEngine::IsometricGrid& grid = Root().Grid();
    // Asks for 8 by 3 cells: four plots of two cells along u, two rows deep, and a third row for
    // the road. One cell that is out of bounds, locked, not grass or occupied rules the spot out.
    const auto isFree = [&](GridIndex top) {
        for (int u = top.u; u < top.u + 2 * Plots; ++u)
            for (int v = top.v; v < top.v + 3; ++v)
                if (!grid.IsWithinBounds({u, v}) || !grid[{u, v}].Unlocked() ||
                    grid[{u, v}].Type() != KVBEnums::SurfaceType::Grass || grid[{u, v}].Tile())
                    return false;
        return true;
    };
    for (TALMOEngine::GridElement& cell : grid.Elements())
        if (isFree(cell.Index()))
            return cell.Index();
    throw Error(fmt::format("{} has no room for the plots.", Root().Owner().Name()));
}

/// Where the plots of the island that is loaded lie, as they were chosen on the first visit.
GridIndex PlotsTop() {
    // LayOut must have stored the place for this island before; there is no fallback for a missing
    // entry.
    const Save::Value* place = Saved().Find(PlaceKey(Calvoria::Current()->Island()));
    const auto& cells = *place->As<Save::ArrayPtr>();
    return {cells.at(0).As<int>(), cells.at(1).As<int>()};
}

// The anchor is the cell of the plot with the highest u and v. With the top at (10, 20), plot 1
// covers u 12 to 13 and v 20 to 21, is anchored at (13, 21) and has its road at v 22.
GridIndex AnchorOf(int plot) {
    const GridIndex top = PlotsTop();
    return {top.u + 2 * plot + 1, top.v + 1};
}

// Null when the plot is empty, and also when the tile there is not a building.
KVBBuilding* On(int plot) {
    const TALMOEngine::GridTile* tile = Root().Grid().TileAt(AnchorOf(plot));
    return tile ? tile->Owner().Get<KVBBuilding>() : nullptr;
}

// Lays or removes the two road cells below a plot. Passing an empty template to BeginRoad is what
// turns placing into removing.
void SetRoad(int plot, bool isThere) {
    TALMOEngine::RoadBuilder& roads = Root().RoadBuilder();
    roads.BeginRoad(isThere ? TemplateOf("Road") : Engine::Template());
    for (int u = AnchorOf(plot).u - 1; u <= AnchorOf(plot).u; ++u)
        roads.PlaceRoad({u, AnchorOf(plot).v + 1});
    roads.CancelRoad();
}

/// Opens the island's land, clears it, and lays out its plots along their road.
void LayOut(HeadlessEngine& engine, Island island) {
    GameState().SetIslandUnlocked(island);
    GoTo(engine, island);
    // The list can hold null entries, which are skipped.
    for (ExpansionBlock* block : Expansions().AllBlocks())
        if (block)
            Grant(*block);
    engine.Wait(1.5);
    // Scenery has to go before FindPlots runs, since that refuses any cell with a tile on it.
    for (KVBScenery* scenery : Root().Grid().Owner().GetAllInChildren<KVBScenery>())
        Root().Destroyer().DestroyTile(&scenery->Owner().Require<TALMOEngine::GridTile>());
    engine.Step();
    const GridIndex top = FindPlots();
    // Stored as u, then v, the order in which PlotsTop reads them. This must precede the roads,
    // because SetRoad finds its cells through AnchorOf and so through this entry.
    Saved().Set(PlaceKey(island), std::make_shared<Save::Array>(Save::Array{top.u, top.v}));
    for (int plot = 0; plot < Plots; ++plot)
        SetRoad(plot, true);
}

/// What stands on a plot, as a player would describe it.
struct Standing {
    std::string name;
    int level = 0;
    BuildingState state = BuildingState::Normal;
    bool upgrading = false;
};

std::string StandingKey(Island island, int plot) {
    return fmt::format("RandomPlay.{}.{}", NameOf(island), plot);
}

// Works on the island that is loaded, so the caller must have travelled to the one it names. An
// empty plot removes its entry; otherwise the next run would expect a building remembered from an
// earlier one.
void Remember(Island island, int plot) {
    const KVBBuilding* building = On(plot);
    if (!building) {
        Saved().Remove(StandingKey(island, plot));
        return;
    }
    Saved().Set(StandingKey(island, plot), Save::NewDictionary({{"name", building->CachedName()},
                                                                {"level", building->CurrentLevel()},
                                                                {"state", static_cast<int>(building->State())},
                                                                {"upgrading", building->IsUpgrading()}}));
}

// Nothing stored means that the plot was empty. The field names and the state as a number must
// match what Remember writes.
std::optional<Standing> Remembered(Island island, int plot) {
    const Save::Value* stored = Saved().Find(StandingKey(island, plot));
    if (!stored)
        return std::nullopt;
    const Save::Dictionary& fields = *stored->As<Save::DictionaryPtr>();
    return Standing{fields.Find("name")->As<std::string>(), fields.Find("level")->As<int>(),
                    static_cast<BuildingState>(fields.Find("state")->As<int>()), fields.Find("upgrading")->As<bool>()};
}

/// An hour away changes a plot only as the work that was under way explains.
void ExpectOnlyTimeHasPassed(Island island, int plot) {
    SCOPED_TRACE(fmt::format("plot {} of {}", plot, NameOf(island)));
    const std::optional<Standing> was = Remembered(island, plot);
    const KVBBuilding* building = On(plot);
    if (!was) {
        EXPECT_EQ(building, nullptr);
        return;
    }
    // A demolition that was pending or under way may have finished meanwhile. The comparison
    // relies on the order of BuildingState, in which the demolition states come last.
    if (was->state >= BuildingState::WaitingForDemolishing && !building)
        return;
    // Returns from this function on failure, which keeps the lines below from using a null
    // building.
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->CachedName(), was->name);
    // One absence can finish the upgrade that was running but cannot start another, so the level
    // rises by one at most.
    if (was->upgrading)
        EXPECT_THAT(building->CurrentLevel(), testing::AnyOf(was->level, was->level + 1));
    else
        EXPECT_EQ(building->CurrentLevel(), was->level);
    if (was->state == BuildingState::Constructing)
        EXPECT_THAT(building->State(), testing::AnyOf(BuildingState::Constructing, BuildingState::Normal));
    else if (was->state == BuildingState::WaitingForDemolishing)
        EXPECT_THAT(building->State(),
                    testing::AnyOf(BuildingState::WaitingForDemolishing, BuildingState::Demolishing));
    else
        EXPECT_EQ(building->State(), was->state);
}

/// What a load brings besides time: the rewards that were pending, and the gold of chests left unopened.
Currencies DueAtStart() {
    // Must add up what loading pays out by itself, because the next run compares its opening
    // balance with this sum exactly.
    return GameState().Balance() + GameState().LevelUpReward() +
           Currencies(Currencies::Gold, GameState().UnprocessedChestGold());
}

// Holds the running totals against counts made afresh: global sums against the islands' saved
// entries, the current island against its buildings, and both parts of the balance against zero.
// It runs after each turn, so a failure points to the turn that caused it.
void ExpectTheBooksToAgree() {
    KVBGameState& state = GameState();
    for (const CitySum& sum : CitySums::All) {
        int islands = 0;
        // Islands that are not loaded are read from their saved dictionaries. An island without
        // the entry, or with one that is not an integer, counts as zero.
        for (const Island island : AllIslands)
            if (const Save::Value* value = KVBIslandState::GetDictionary(island)->Find(sum.islandKey))
                islands += value->Try<int>().value_or(0);
        EXPECT_EQ(state.Global(sum), islands) << sum.globalKey;
    }

    // The island's own count of what its buildings give, against one made here.
    KVBIslandState& island = Calvoria::Current()->IslandState();
    int people = 0;
    int housing = 0;
    int employees = 0;
    int jobs = 0;
    for (const KVBResidentialBuilding* home : Root().Grid().Owner().GetAllInChildren<KVBResidentialBuilding>()) {
        people += home->People();
        housing += home->MaxPeople();
    }
    for (const Shop* shop : Root().Grid().Owner().GetAllInChildren<Shop>()) {
        employees += shop->Employees();
        jobs += shop->MaxEmployees();
    }
    EXPECT_EQ(std::tuple(island.Population(), island.Housing(), island.Employees(), island.Jobs()),
              std::tuple(people, housing, employees, jobs));
    // Happiness is compared with itself before and after a recount from the buildings, so a change
    // that was added or removed unevenly during play shows up as a difference.
    const int happiness = island.Happiness();
    island.LoadValuesFromBuildings();
    EXPECT_EQ(island.Happiness(), happiness);

    // Setting negative amounts to zero must change nothing, so neither part may be overdrawn, even
    // if the two together would still be positive.
    for (const Currencies& part : {state.EarnedBalance(), state.GiftedBalance()})
        EXPECT_EQ(Currencies::NonNegative(part), part) << part.ToString();
}

/// One turn of play on a random plot. Anything paid for must have been delivered, and nothing delivered unpaid.
void Turn(HeadlessEngine& engine, Engine::RandomSource& random) {
    // The upper bound is excluded, here as in the draws below: plots are 0 to 3 and actions 0 to
    // 11.
    const int plot = random.Range(0, Plots);
    KVBBuilding* building = On(plot);
    const Currencies spentBefore = GameState().CurrenciesSpent();
    // Looks at the total ever spent and not at the balance, since rewards or profits may come in
    // during the same turn and hide a payment.
    const auto spent = [&] { return !(GameState().CurrenciesSpent() - spentBefore).IsEmpty(); };
    const int action = random.Range(0, 12);
    // The actions that may cost something: building on an empty plot, upgrading (0 and 1),
    // upgrading at once (2) and speeding up all work (10). For the rest, the check at the end of
    // the turn demands that nothing was spent.
    const bool isPurchase = !building || action <= 2 || action == 10;

    if (!building) {
        // The building is created inside the callback of the payment. If the money is short, there
        // must be neither a payment nor a building, which is what the comparison after the two
        // frames states.
        const char* kind = Kinds.at(static_cast<std::size_t>(random.Range(0, std::ssize(Kinds))));
        // As the placement bar does once the player confirms.
        GameState().SpendCurrencies(TemplateOf(kind).Get<KVBBuilding>()->PurchasePrice(), [&](bool, const Currencies&) {
            auto& placed = TemplateOf(kind).Instantiate<TALMOEngine::GridTile>(&Root().Grid().Owner());
            placed.SetStatus(TALMOEngine::GridTile::Status::Preview);
            Root().Builder().BuildAt(placed, AnchorOf(plot), false, false);
        });
        engine.Step(2);
        EXPECT_EQ(spent(), On(plot) != nullptr) << kind;
    } else if (action < 2) {
        // With every crane busy, or the money short, a popup asks first.
        const int level = building->CurrentLevel();
        // Noted beforehand, because a building already being upgraded would otherwise pass for one
        // whose upgrade was delivered now.
        const bool wasUpgrading = building->IsUpgrading();
        const bool isStarted = building->StartUpgrade();
        engine.Step(2);
        // The level is compared too, for an upgrade that ends within the two frames and no longer
        // shows as running.
        const bool isDelivered = !wasUpgrading && (building->IsUpgrading() || building->CurrentLevel() > level);
        EXPECT_EQ(spent(), isDelivered);
        EXPECT_TRUE(isDelivered || !isStarted);
    } else if (action == 2) {
        const int level = building->CurrentLevel();
        // Worked out before the call, as readiness and cost both belong to the present level.
        const bool isReady = building->IsReadyToUpgrade() &&
                             GameState().Balance().MissingCurrencies(building->UpgradeImmediatelyCost()).IsEmpty();
        building->UpgradeImmediately();
        engine.Step(2);
        EXPECT_EQ(spent(), isReady);
        EXPECT_EQ(building->CurrentLevel(), level + (isReady ? 1 : 0));
    } else if (action == 3 && building->State() == BuildingState::Normal) {
        Root().Destroyer().DestroyBuilding(*building);
    } else if (action == 4 && building->State() >= BuildingState::WaitingForDemolishing) {
        building->CancelDemolishment();
    } else if (action == 5) {
        // Reverses the present state: a building without a road gets one, and one with a road
        // loses it.
        SetRoad(plot, building->LacksRoad());
    } else if (action == 6) {
        // Costs nothing when called directly. Action 6 is not among the purchases, so a charge
        // would fail the check at the end.
        KVBBuilderManager::Instance()->SpeedupAll();
    } else if (action == 7 && building->Icons().HasIcon(GridTileIconType::Profit)) {
        const Currencies before = GameState().Balance();
        building->Owner()
            .Require<Shop>()
            .GetProfitBehaviour<KVBFestivalSystem::CommercialProfitBehaviour>()
            ->OnIconClicked();
        engine.Step(2);
        EXPECT_TRUE((GameState().Balance() - before).ContainsPositive(Currencies::Cash));
    } else if (action == 8) {
        // Up to three hours, so turns fall on both sides of the limit of 900 seconds below.
        const int seconds = random.Range(1, 3 * 3600);
        engine.Away(seconds);
        // A long absence begins the session anew, at the welcome screen.
        if (seconds > 900) {
            Support::Playing::AwaitScene(engine, "Welcome");
            Support::Playing::Play(engine);
        }
    } else if (action == 9) {
        // The journey replaces the loaded island, so the building found at the start of the turn
        // must not be used from here on.
        GoTo(engine, Islands.at(static_cast<std::size_t>(random.Range(0, std::ssize(Islands)))));
    } else if (action == 10 && !Calvoria::GetTotalSpeedupCost().IsEmpty()) {
        // Through the popup that offers it, which charges for all the work on the island at once.
        const Currencies price = Calvoria::GetTotalSpeedupCost();
        const bool isAffordable = GameState().Balance().MissingCurrencies(price).IsEmpty();
        PopupManager::Instance()->RequestPopup(SpeedupPopupRequest());
        Support::Playing::Tap(engine, "SpeedupButton");
        engine.Wait(0.7);
        EXPECT_EQ(GameState().CurrenciesSpent() - spentBefore, isAffordable ? price : Currencies());
        EXPECT_EQ(Calvoria::GetTotalSpeedupCost().IsEmpty(), isAffordable);
    } else {
        engine.Wait(random.Range(1, 30));
    }
    // Popups that the action left open would stand in the way of the next turn. Payments are
    // checked only after this, so one made while closing is caught as well.
    PopupManager::Instance()->CloseRecursive(false);
    engine.Step(2);
    if (!isPurchase) {
        EXPECT_FALSE(spent()) << "action " << action;
    }
}

TEST(RandomPlay, KeepsTheBooksAcrossIslandsRestartsAndAbsences) {
    // Lives outside the loop, so every run starts from the saved game that the previous one left
    // behind.
    Support::Installation installation;
    for (int run = 0; run < Runs && !testing::Test::HasFailure(); ++run) {
        installation.Run([run](HeadlessEngine& engine) {
            Support::Playing::StartToCity(engine);
            // A fixed seed for each run, 17 to 21, lets a failure be repeated turn by turn.
            Engine::RandomSource random(static_cast<std::uint64_t>(run) + 17);
            if (run == 0) {
                MakeRich();
                for (const Island island : Islands)
                    LayOut(engine, island);
            } else {
                // Compared before any journey or turn can change the balance.
                EXPECT_EQ(GameState().Balance(), Saved().Find("RandomPlay.Due")->Try<Currencies>());
                for (const Island island : Islands) {
                    GoTo(engine, island);
                    for (int plot = 0; plot < Plots; ++plot)
                        ExpectOnlyTimeHasPassed(island, plot);
                }
            }

            const int turns = random.Range(20, 60);
            // Stops at the first failure, because later turns would only report what follows from
            // it.
            for (int turn = 0; turn < turns && !testing::Test::HasFailure(); ++turn) {
                SCOPED_TRACE(fmt::format("run {}, turn {} on {}", run, turn, NameOf(Calvoria::Current()->Island())));
                Turn(engine, random);
                ExpectTheBooksToAgree();
            }

            // Each island has to be visited, as buildings can be read only where they are loaded.
            for (const Island island : Islands) {
                GoTo(engine, island);
                ExpectTheBooksToAgree();
                for (int plot = 0; plot < Plots; ++plot)
                    Remember(island, plot);
            }
            // Comes after the last journey, so that whatever the visits changed in the balance is
            // included.
            Saved().Set("RandomPlay.Due", DueAtStart());
            EXPECT_THAT(engine.log.Lines(),
                        testing::Each(testing::Field(&Support::LogCapture::Line::text,
                                                     testing::Not(testing::HasSubstr("gamestate value")))));
        });
    }
}

} // namespace
