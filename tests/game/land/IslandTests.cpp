/*
 * Plays a headless city through the helpers of the Land namespace and checks that island loading,
 * unlocking, buildings, the port's boat, the world map and server gifts leave the right state
 * behind. The city tests take GoneGreenlands as the starting island. They change the state
 * directly or through the interface, let some frames or seconds pass, and then read the result
 * from the live objects or from the saved data. Reload swaps the island out and in again, so what
 * must survive it is compared by value or looked up afresh. The last test runs on the server
 * fixture instead and feeds replies to the web service.
 */
#include "LandTest.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Image.h"
#include "framework/events/Messenger.h"
#include "framework/services/ServiceLocator.h"
#include "game/city/islands/IslandExtensions.h"
#include "game/city/islands/KVBPort.h"
#include "game/city/islands/KVBUnlockBuilding.h"
#include "game/city/world_map/WorldMapController.h"
#include "game/content/GameContent.h"
#include "game/economy/InterestingRatingTriggerEvent.h"
#include "game/economy/KVBIslandState.h"
#include "game/interface/hud/HUDView.h"
#include "game/interface/placement/PlacementPopupRequests.h"
#include "game/online/KVBWebService.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/world/traffic/PathFollowingVehicle.h"
#include "support/ServerTest.h"

namespace {

using namespace Land;
using namespace testing;
using KVBEnums::SurfaceType;

using Islands = CityTest;

// Reads the text the islands manager keeps in the Game storage. The results of both lookups are
// used without a check, so the manager must have stored its dictionary and the key must exist.
std::string SavedText(std::string_view key) {
    return Saved().Find("KVBIslandsManager")->As<Save::DictionaryPtr>()->Find(key)->ToString();
}

TEST_F(Islands, EachLoadsWithItsSitesItsSceneryAndTheSurfacesThatTheCatalogueNames) {
    for (const Island island : IslandExtensions::GetIslands()) {
        SCOPED_TRACE(NameOf(island));
        GoTo(*this, island);
        ASSERT_TRUE(Calvoria::IsCurrent(island));
        EXPECT_THAT(Engine::FindAll<Calvoria>(), SizeIs(1));

        // A set, so that counting a surface below gives 0 or 1 however many cells have it.
        std::set<SurfaceType> surfaces;
        for (const TALMOEngine::GridElement& cell : Root().Grid().Elements())
            surfaces.insert(cell.Type());
        // Starts at 1 and so leaves out the enum's zero value; the upper end is included.
        for (int number = 1; number <= static_cast<int>(SurfaceType::AnyTypeOfLandOrBeach); ++number) {
            const auto surface = static_cast<SurfaceType>(number);
            // Both sides are 0 or 1 when the catalogue agrees with the grid. An island listed
            // twice for one surface would give 2 and fail as well.
            EXPECT_EQ(std::ranges::count(IslandExtensions::IslandsWithElementType(surface), island),
                      surfaces.count(surface));
        }
        for (const Content::SiteDefinition& site : Content::IslandOf(island).sites) {
            // An assertion rather than an expectation, because the next line indexes the first
            // match. A failure ends the whole test, so the islands after this one go unchecked.
            ASSERT_THAT(All(site.building), SizeIs(1)) << site.building;
            EXPECT_EQ(All(site.building)[0]->Tile().Index(), GridIndex(site.cell.u, site.cell.v));
            EXPECT_EQ(KVBGameStats::Instance()->NumberOf(site.building), 1);
        }
        EXPECT_GT(std::ranges::distance(Root().Grid().Tiles()), 100);
    }
}

TEST_F(Islands, TheManagerRemembersWhereThePlayerHasBeen) {
    int opened = 0;
    TALMO::Core::ServiceLocator::Find<TALMO::Core::Messenger>()->Subscribe<TALMOEngine::InterestingRatingTriggerEvent>(
        [&](const TALMOEngine::InterestingRatingTriggerEvent& event) {
            // The comparison adds 1 for the event that is looked for and 0 for others of the same
            // class.
            opened += event.Type == KVBInterestingRatingTriggerEventType::OpenNewIsland;
        });
    // Loading the island one is already on is refused, which is why Reload has to go by way of
    // another.
    EXPECT_FALSE(KVBIslandsManager::Instance()->LoadIsland(Island::GoneGreenlands));
    Reload(*this);
    GoTo(*this, Island::DesertShore);

    // DesertShore has been entered twice by now, once inside Reload and once by the line above,
    // yet it counts as newly opened a single time.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(SavedText("LastIsland"), "2");
    // Pairs of an island's number and whether it has been opened. Just 0 and 2 are true, the two
    // islands visited so far.
    EXPECT_EQ(SavedText("IslandsOpened"),
              "0.True|1.False|2.True|3.False|4.False|5.False|6.False|7.False|8.False|9.False");

    // After this long an absence the game is back at the Welcome scene with no current city.
    // Playing on must then return to the saved last island, not to the first one, and must not
    // count as opening it again.
    Away(1000);
    Support::Playing::AwaitScene(*this, "Welcome");
    EXPECT_FALSE(Calvoria::Current());
    Support::Playing::Play(*this);
    EXPECT_TRUE(Calvoria::IsCurrent(Island::DesertShore));
    EXPECT_EQ(opened, 1);
}

TEST_F(Islands, TheCatalogueIsInTheOrderOfUnlocking) {
    const Calvoria& city = *Calvoria::Current();
    EXPECT_EQ(city.Buildings().size(), Content::Buildings().All().size());
    // Pointers keep the four lists from being copied into the initializer list. Neighbours with
    // equal unlock levels still count as sorted.
    for (const auto* kind : {&city.Residential(), &city.Commercial(), &city.Community(), &city.Decoration()})
        EXPECT_TRUE(std::ranges::is_sorted(
            *kind, {}, [](const Engine::Template& building) { return building.Get<KVBBuilding>()->UnlockLevels(); }));
    EXPECT_THAT(city.Unlock(), SizeIs(9));
}

TEST_F(Islands, SpeedingEverythingUpIsCheaperInBulkAndFinishesAllThatWasPaidFor) {
    // Handles, since both cottages are destroyed further down and a handle can still be asked
    // afterwards whether its building exists.
    std::vector<Handle<KVBBuilding>> doomed{Build("Cottage"), Build("Cottage")};
    Calvoria::SpeedupAllBuildings();
    Step(3);
    // With the cottages paid for, nothing is left to speed up, so the totals below come from the
    // castles alone.
    EXPECT_TRUE(Calvoria::GetTotalSpeedupCost().IsEmpty());

    Decimal sum;
    // The factor for the number of buildings applies to the whole sum, and rounding comes last. If
    // a Castle cost 10 gold, the totals would be 10, then 20 x 0.75 = 15, then 30 x 0.5 = 15.
    for (const Decimal factor : {1_m, 0.75_m, 0.5_m}) {
        sum += Build("Castle").SpeedupCostGold();
        EXPECT_EQ(Calvoria::GetTotalSpeedupCost().GetValue(Currencies::Gold), (sum * factor).Round());
    }
    // The cottages go just before the castles are sped up, with no frame in between, so finishing
    // the buildings has to cope with ones that have disappeared.
    for (const Handle<KVBBuilding>& building : doomed)
        Root().Destroyer().DestroyBuilding(*building);
    Calvoria::SpeedupAllBuildings();
    Step(4);

    EXPECT_FALSE(doomed[0] || doomed[1]);
    EXPECT_THAT(All("Castle"), AllOf(SizeIs(3), Each(Property(&KVBBuilding::IsConstructed, true))));
}

TEST_F(Islands, FiveShopsAtWorkAreWorthANotification) {
    const auto addShop = [this] {
        Build("Bakery").FinishConstruction();
        Step(3);
    };
    // The port is the first.
    for (int shops = 1; shops < 4; ++shops)
        addShop();
    // The port and three bakeries make four shops, one short of the five that give a delay.
    EXPECT_EQ(Calvoria::Current()->CommercialBuildingsReadyDelay(), std::nullopt);
    addShop();
    EXPECT_EQ(Calvoria::Current()->CommercialBuildingsReadyDelay(), 300);
}

TEST_F(Islands, AShakeEndsWithTheCameraAndTheMusicAsTheyWere) {
    // The reference is used again after the island has changed at the end, so the test relies on
    // the music source outliving the city.
    Engine::AudioPlayer& music = KVBAudioManager::Instance()->MusicAudioSource();
    const Vector3 position = Root().IslandCamera().Owner().Position();
    Calvoria::Current()->OnNativeMessage("DeviceShake");
    // A second shake during the first must not start another: the warning is logged once, and the
    // volume and camera still return to where they were.
    Calvoria::Current()->OnNativeMessage("DeviceShake");
    Wait(3);
    EXPECT_EQ(music.Volume(), 0);
    EXPECT_NE(Root().IslandCamera().Owner().Position(), position);
    EXPECT_EQ(log.Count("RUN FOR YOUR LIVES"), 1);
    Wait(13);
    EXPECT_EQ(music.Volume(), 1);
    // The camera may settle up to half a unit away, and its height is left out of the comparison.
    EXPECT_LT(Distance(Root().IslandCamera().Owner().Position().XY(), position.XY()), 0.5f);

    // Leaving in the middle of a shake must bring the music back too, although the city that muted
    // it is gone.
    Calvoria::Current()->OnNativeMessage("DeviceShake");
    Wait(3);
    GoTo(*this, Island::DesertShore);
    EXPECT_EQ(music.Volume(), 1);
}

TEST_F(Islands, ASiteIsPutRightAtEveryLoad) {
    // Copied by value, because the building it is read from is destroyed and rebuilt several
    // times.
    const GridIndex site = All("Heliport").at(0)->Tile().Index();
    const auto strand = [&](GridIndex index) { Root().Builder().BuildAt(TemplateOf("Heliport"), index, false, true); };
    // The assertion inside returns from this lambda only, so a failed case does not stop the ones
    // after it.
    const auto expectAloneAtItsSite = [&] {
        Reload(*this);
        ASSERT_THAT(All("Heliport"), SizeIs(1));
        EXPECT_EQ(All("Heliport")[0]->Tile().Index(), site);
    };

    // The first case is a site with nothing on it: the load has to put the building back.
    Root().Destroyer().DestroyTile(Root().Grid().TileAt(site));
    expectAloneAtItsSite();

    // One cell off, and so partly on its own site, with a tree on the rest.
    strand({site.u - 1, site.v});
    Root().Builder().BuildAt(TemplateOf(Content::Pieces().scenery.front().name), site, false, true);
    log.Allow("is in a wrong position");
    expectAloneAtItsSite();
    EXPECT_EQ(log.Count("is in a wrong position"), 1);

    // Only the first of a name is looked at.
    Root().Destroyer().DestroyTile(Root().Grid().TileAt(site));
    // The order matters: the stray one is built first and is the one looked at, so the load must
    // end with a single Heliport on the site although the second already stood there.
    strand({site.u - 6, site.v});
    strand(site);
    log.Allow("There is a duplicate of Heliport");
    expectAloneAtItsSite();
}

TEST_F(Islands, ActivatingAnUnlockBuildingOpensItsIslandOnceItsLandIsBought) {
    // With plenty of money, the refusal below can come from nothing but the land.
    MakeRich();
    KVBUnlockBuilding& ferry = *All<KVBUnlockBuilding>("FerryTerminal").at(0);
    const int transport = Root().IslandState().Transport();
    const std::size_t vehicles = Engine::FindAll<PathFollowingVehicle>().size();
    EXPECT_FALSE(ferry.StartUpgrade());
    EXPECT_THAT(ferry.ReasonWhyCantUpgrade().Translate(), HasSubstr("Buy the land"));
    EXPECT_EQ(ferry.InfoText().Translate(), "Opens the way to Bounty Breeze.");

    // The tile to be owned is the one the building names as its unlock tile, so the block is found
    // from that.
    Grant(*Expansions().GetBlockForIndex(ferry.UnlockTileIndex()));
    ASSERT_TRUE(ferry.StartUpgrade());
    Step(2);
    EXPECT_TRUE(ferry.CanSpeedup());
    // Starting the upgrade is not enough; the island opens when the upgrade is finished.
    EXPECT_FALSE(GameState().IsIslandUnlocked(Island::BountyBreeze));
    ferry.FinishUpgrade();
    Step(3);

    // The first pass checks the state right after the upgrade, the second after a reload. A bonus
    // applied again on loading would show as transport + 100, and a second vehicle as vehicles +
    // 2.
    for (int load = 0; load < 2; ++load) {
        EXPECT_TRUE(GameState().IsIslandUnlocked(Island::BountyBreeze));
        EXPECT_TRUE(GameState().IsConnectionUnlocked(Island::GoneGreenlands, Island::BountyBreeze));
        EXPECT_EQ(Root().IslandState().Transport(), transport + 50);
        EXPECT_THAT(Engine::FindAll<PathFollowingVehicle>(), SizeIs(vehicles + 1));
        Reload(*this);
    }
}

TEST_F(Islands, AnIslandThatIsOpenAlreadyGivesItsBuildingAndThatLandAway) {
    const int cash = Balance(Currencies::Cash);
    const std::size_t vehicles = Engine::FindAll<PathFollowingVehicle>().size();
    // Sets the state directly, without the building's upgrade, so the reload has to bring the
    // building and its land into line.
    GameState().SetIslandUnlocked(Island::DesertShore);
    Reload(*this);

    const KVBBuilding& heliport = *All("Heliport").at(0);
    EXPECT_TRUE(heliport.Activated());
    // The whole footprint must be owned, not just the tile's index cell.
    for (const GridIndex cell : heliport.Tile().Cells())
        EXPECT_TRUE(Root().Grid()[cell].Unlocked());
    EXPECT_THAT(Engine::FindAll<PathFollowingVehicle>(), SizeIs(vehicles + 1));
    // Neither the activation nor the land may be charged to the player.
    EXPECT_EQ(Balance(Currencies::Cash), cash);
}

TEST_F(Islands, ThePortPaysForEachTripOfItsBoat) {
    MakeRich();
    // The port and the boat are looked up at each use, so no plain pointer is kept across an
    // upgrade.
    const auto port = [] { return All<KVBPort>("Port").at(0); };
    const auto boat = [] { return Engine::Find<PathFollowingVehicle>(); };
    // Clicks the port's profit icon and returns the cash gained, 0 if there was nothing to
    // collect. Popups are closed afterwards so that they do not cover later steps.
    const auto collect = [&] {
        const int cash = Balance(Currencies::Cash);
        port()->GetProfitBehaviour<KVBFestivalSystem::ProfitBehaviourBase>()->OnIconClicked();
        Step(3);
        PopupManager::Instance()->CloseRecursive(false);
        return Balance(Currencies::Cash) - cash;
    };
    const Vector2 dock = boat()->Owner().Position().XY();
    // Opening it at once costs what building it at once would, not a speed-up of its two minutes.
    EXPECT_EQ(port()->UpgradeCost(), Currencies(Currencies::Cash, 42000));
    EXPECT_EQ(port()->UpgradeImmediatelyCost(), Currencies(Currencies::Gold, 9));
    const int gold = Balance(Currencies::Gold);
    ASSERT_TRUE(port()->UpgradeImmediately());
    EXPECT_EQ(gold - Balance(Currencies::Gold), 9);
    Wait(3);
    EXPECT_FALSE(boat()->IsTravelling()) << "without a crew";
    EXPECT_EQ(collect(), 0);

    Root().IslandState().AddPopulation(100);
    // The population does not staff the port at once, and the boat needs a crew before it sails.
    ASSERT_TRUE(WaitUntil([&] { return port()->Employees() > 0; }));
    for (int trip = 0; trip < 2; ++trip) {
        Wait(3);
        EXPECT_GT(Distance(boat()->Owner().Position().XY(), dock), 50);
        EXPECT_EQ(port()->ProfitTimeLeftString().Translate(), "Wait for the boat");
        // A click while the boat is out must pay nothing and must not cut the trip short.
        EXPECT_EQ(collect(), 0);
        const Handle home = port();
        for (int frames = 0; home->HasTimeLeft(); ++frames) {
            // Bounds the wait at 3000 frames of 0.25, or 750 in all, so a boat that fails to
            // return ends the test instead of hanging it.
            ASSERT_LT(frames, 3000);
            RunFrame(0.25);
        }
        EXPECT_LT(Distance(boat()->Owner().Position().XY(), dock), 1);
        Wait(1);
        EXPECT_GT(collect(), 0);
    }

    // Lets a third trip begin, so that the upgrade catches the boat at sea. It must then be put
    // back exactly on the dock, hence equality here and not a distance.
    Wait(3);
    ASSERT_TRUE(port()->StartUpgrade());
    Step(2);
    EXPECT_FALSE(port()->HasTimeLeft());
    EXPECT_EQ(boat()->Owner().Position().XY(), dock);
}

TEST_F(Islands, TheMapTakesThePlayerToAnOpenIslandAndSwitchesTheCameras) {
    std::vector<bool> changes;
    WorldMapController::Instance()->WorldMapVisibilityEvent += [&](bool visible) { changes.push_back(visible); };
    TapOn("WorldMap");
    Wait(0.5);
    EXPECT_FALSE(Root().IslandCamera().IsEnabled());
    const auto& lock = Engine::Object::Find("ToRoughRocks")->FindDescendant("Lock")->Require<Engine::UI::Image>();
    EXPECT_TRUE(lock.IsEnabled());

    GameState().SetIslandUnlocked(Island::RoughRocks);
    // Read with no frame in between: the unlock itself must clear the lock on a map that is
    // already open.
    EXPECT_FALSE(lock.IsEnabled());
    TapOn("ToRoughRocks");
    Wait(0.6);

    EXPECT_TRUE(Calvoria::IsCurrent(Island::RoughRocks));
    EXPECT_EQ(Engine::Camera::Main(), &Root().IslandCamera());
    // Travelling closes the map by itself, so one opening and one closing are reported.
    EXPECT_THAT(changes, ElementsAre(true, false));
    // The spinner has gone.
    TapOn("WorldMap");

    // Placing a building hides the map at once, even while that is still coming, and leaves the HUD in its own mode.
    Open(BuildConfirmPopupRequest(TemplateOf("Cottage"), false));
    Wait(1.5);
    EXPECT_FALSE(WorldMapController::Instance()->IsWorldMapVisible());
    EXPECT_EQ(Engine::Find<HUDView>()->ViewState(), HUDViewState::Confirm);
}

using ServerNews = Support::ServerTest;

TEST_F(ServerNews, TheUpdatePromptComesEveryOtherDayAndGiftsComeOnce) {
    // Answers the next pull with the given text and waits for its effects. Popups are closed
    // first, so a prompt seen afterwards comes from this pull and not from an earlier one.
    const auto pull = [this](std::string reply) {
        server.On("/wexa/userprops.php", Reply::Ok(std::move(reply)));
        PopupManager::Instance()->CloseRecursive(false);
        KVBWebService::Instance()->ForcePullRequest();
        SecondsUntilRequest("/wexa/userprops.php");
        Wait(1);
    };
    const auto sees = [](std::string_view text) { return !Support::Sight::Find(text).empty(); };
    Support::Playing::StartToCity(*this);

    pull("update_available=true");
    EXPECT_TRUE(sees("\"Update available\""));
    pull("update_available=true");
    EXPECT_FALSE(sees("\"Update available\""));
    // Moves the last showing back by 172800 seconds, which is 2 x 86400 or two days, instead of
    // letting that time pass.
    GameState().SetValue("shownUpdatePopupTimestamp", GameState().GetValue("shownUpdatePopupTimestamp", 0.0) - 172800);
    pull("update_available=true");
    EXPECT_TRUE(sees("\"Update available\""));

    const int gold = Balance(Currencies::Gold);
    pull("undelivered=G7");
    // A further pull without a gift shows that the 7 gold are not handed out a second time.
    pull("update_available=false");
    EXPECT_EQ(Balance(Currencies::Gold), gold + 7);

    Calvoria::DeliverCurrencies({Currencies::XP, 30});
    Wait(1);
    EXPECT_TRUE(sees("\"You have received 30 XP!\""));
    EXPECT_EQ(Balance(Currencies::XP), 30);
}

} // namespace
