/*
 * Checks what floats over buildings: titles, buttons, progress bars, icons and plings. They have
 * to follow their building, give way to one another and to the HUD's top bars, and take taps only
 * when they should. OverlayTest sets up a camera, the overlay manager and one building with a
 * sprite; IconTest adds icon templates and buildings that can show icons. Places are compared in
 * world units, after frames in which overlays are arranged and animated. Where a loop makes new
 * buildings each round, it removes them or their overlays at the end, so that one round does not
 * push the next about.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "framework/localization/Localization.h"
#include "framework/time/Timing.h"
#include "game/festival/views/FestivalIconTemplates.h"
#include "game/interface/overlays/OverlayButtons.h"
#include "game/interface/overlays/OverlayManager.h"
#include "game/interface/overlays/OverlayProgress.h"
#include "game/interface/overlays/OverlayScale.h"
#include "game/interface/overlays/OverlayTemplates.h"
#include "game/interface/overlays/OverlayTitle.h"
#include "game/interface/overlays/Pling.h"
#include "game/interface/overlays/PlingManager.h"
#include "game/interface/overlays/TapArea.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/world/grid/GridTile.h"
#include "game/world/icons/ButtonGridTileIcon.h"
#include "game/world/icons/GridTileIconAssetCollection.h"
#include "game/world/icons/GridTileIconManager.h"
#include "support/EngineTest.h"
#include "support/Sight.h"

using namespace Engine;
using KVBEnums::GridTileIconType;
using Localization::Literal;
using TALMOEngine::GridTileIconManager;
using testing::ElementsAre;
namespace Sight = Support::Sight;

namespace {

class OverlayTest : public Support::EngineTest {
protected:
    OverlayTest() { KVBAudioManager::AddTo(Object::Create("Audio")); }

    // Taps the middle of the first match. With no match at(0) throws, so a missing element fails
    // the test instead of tapping nowhere.
    void TapOn(std::string_view what) { Tap(Sight::Find(what).at(0).area.Center()); }
    Action Note(std::string note) {
        return [this, note] { notes.push_back(note); };
    }

    Camera& camera = Object::Create("Camera").Add<Camera>(360, Color::FromRgb(0x7FBF4A));
    OverlayManager& manager = OverlayTemplates::AddOverlayCanvas(Object::Create("Overlays"));
    // Has to be declared before sprite, which is added to it during initialisation.
    Object& bakery = Object::Create("Bakery");
    SpriteRenderer& sprite = bakery.Add<SpriteRenderer>(Resources::GetSprite("buildings/Bakery"));
    std::vector<std::string> notes;
};

TEST_F(OverlayTest, OverlaysFollowHideAndGoWithTheirBuilding) {
    const Handle<OverlayTitle> title = OverlayTitle::Create(bakery);
    title->Initialize(Literal("Bakery"), nullptr);
    // The title's parent is the container laid over the building, and it is this container that
    // takes on the sprite's bounds.
    const UI::RectTransform& container = UI::RectOf(*title->Owner().Parent());
    for (const float x : {0.0f, 100.0f, -40.0f}) {
        bakery.SetPosition({x, 0});
        Step();
        EXPECT_EQ(container.WorldRect(), sprite.Bounds());
    }
    bakery.SetActive(false);
    // Hiding works at once, with no frame after SetActive().
    EXPECT_TRUE(Sight::Find("\"Bakery\"").empty());
    bakery.SetActive(true);
    EXPECT_FALSE(Sight::Find("\"Bakery\"").empty());
    bakery.Destroy();
    // The overlay goes in the frames after its building, and the handle then turns false.
    Step(2);
    EXPECT_FALSE(title);
}

TEST_F(OverlayTest, ButtonsAnswerOnlyWhileEnabledAndNobodyHoldsTheLock) {
    OverlayButtons& buttons = *OverlayButtons::Get(sprite);
    buttons.InfoButton().EnableButton(Note("info"));
    buttons.MoveButton().EnableButton(Note("move"));
    // Having been enabled before, the button has an action, so the tap at the end shows that
    // disabling holds it back.
    buttons.MoveButton().DisableButton();
    manager.InteractionEnabledChangedEvent += [this](bool enabled) { notes.push_back(enabled ? "on" : "off"); };
    Step();

    // Requests are counted for each requester. The camera asks twice and must release twice; the
    // release by the sprite, which holds nothing, changes nothing. So the first tap on Info falls
    // under the lock and the second gets through.
    manager.DisableInteractionRequest(&camera);
    manager.DisableInteractionRequest(&camera);
    manager.EnableInteractionRequest(&sprite);
    manager.EnableInteractionRequest(&camera);
    TapOn("Info");
    manager.EnableInteractionRequest(&camera);
    TapOn("Info");
    TapOn("Move");
    // Both requests of the camera report "off", even though the second finds interaction disabled
    // already, while "on" comes just once, with the last release.
    EXPECT_THAT(notes, ElementsAre("off", "off", "on", "info"));
}

TEST_F(OverlayTest, AnInterruptedAnimationCallsBackAtTheEndOfTheNext) {
    OverlayButtons& buttons = *OverlayButtons::Create(bakery);
    buttons.ShowOpenAnimation(Note("opened"));
    Step();
    // Breaks off the opening after one frame. Its callback is not lost: it runs when the closing
    // ends, ahead of the closing's own.
    buttons.ShowCloseAnimation(Note("closed"));
    Wait(1);
    // A third animation without a callback shows that the earlier ones were used up and do not run
    // again.
    buttons.ShowOpenAnimation();
    Wait(1);
    EXPECT_THAT(notes, ElementsAre("opened", "closed"));
}

TEST_F(OverlayTest, TheProgressBarCountsDownAndKeepsItsLastLook) {
    OverlayProgress& progress = *OverlayProgress::Get(bakery);
    const auto& fill = progress.Owner().FindChild("Fill")->Require<UI::Image>();
    const auto& timer = *progress.Owner().GetInChildren<UI::Label>();
    // Ends in 100 seconds out of 200, so the bar starts half full.
    progress.Initialize(TALMO::Scheduling::Timing::GameTime() + 100, 200);
    // After 9.6 seconds 109.6 of 200 have passed, which is 0.548, and 90.4 are left, shown as 90.
    // The next frame goes far beyond the end, and yet the bar and the text stay as they were.
    RunFrame(9.6);
    RunFrame(500);
    EXPECT_NEAR(fill.FillAmount(), 0.548f, 0.001f);
    EXPECT_EQ(timer.Text(), Localization::TimeSpan(TimeSpan::FromSeconds(90)).Translate());

    // A duration of zero must give a full bar and not a division by zero.
    progress.Initialize(TALMO::Scheduling::Timing::GameTime(), 0);
    RunFrame(0);
    EXPECT_EQ(fill.FillAmount(), 1);
}

TEST_F(OverlayTest, APlingStartsOverWhenShownAgainAndCleansUpAfterItself) {
    const auto& plings = bakery.Add<TALMOEngine::PlingManager>(sprite);
    const Handle<Pling> pling = plings.Show(KVBEnums::PlingType::Cash, {5, -35});
    // The offset counts from the middle of the sprite's upper edge: 5 to the right and 35 down.
    EXPECT_EQ(pling->Owner().Position(), Vector3(sprite.Bounds().Center().x + 5, sprite.Bounds().YMax() - 35));
    pling->ShowWithParticles(Literal("120"), KVBEnums::ParticleType::CashFountain);
    EXPECT_NE(Object::Find("CashFountain"), nullptr);

    const Object& body = pling->Owner().Child(0);
    Wait(0.5);
    // A scale below 0.9 after the first half second means that the pling is on its way out, which
    // is the moment to show it again.
    ASSERT_TRUE(WaitUntil([&] { return body.LocalScale().x < 0.9f; }, 3));
    pling->Show(Literal("240"));
    Wait(0.8);
    // Without a fresh start it would be gone by now. Shown anew it outlives these 0.8 seconds and
    // ends within the following one, taking its particles with it.
    EXPECT_TRUE(pling);
    Wait(1);
    EXPECT_FALSE(pling);
    EXPECT_EQ(Object::Find("CashFountain"), nullptr);
}

TEST_F(OverlayTest, ATemplateThatDoesNotFitIsLogged) {
    // The first template lacks what an overlay needs, the second has no component of the type
    // asked for, and in the third case the building has no sprite to lie over. Each logs one line
    // that names the culprit.
    EXPECT_EQ(manager.CreateOverlay(bakery, Template("Bare", [](Object&) {})), nullptr);
    EXPECT_EQ(manager.CreateOverlay<OverlayTitle>(bakery, manager.ProgressTemplate()), nullptr);
    manager.CreateOverlay(Object::Create("Ghost"), manager.ProgressTemplate());
    EXPECT_THAT(log.Take(), ElementsAre(testing::HasSubstr("'Bare'"), testing::HasSubstr("has no OverlayTitle"),
                                        testing::HasSubstr("'Ghost'")));
}

/// Buildings that float icons, as a town's do.
class IconTest : public OverlayTest {
protected:
    IconTest() { Object::Create("Icons").Add<GridTileIconAssetCollection>(KVBFestivalSystem::FestivalIconTemplates()); }

    Object& Building(std::string name, Vector2 at) {
        Object& building = Object::Create(std::move(name));
        building.Add<SpriteRenderer>(Resources::GetSprite("buildings/Bakery"));
        building.SetPosition(at);
        building.Add<GridTileIconManager>();
        return building;
    }
    static Rect PictureOf(const Object& building, std::string_view icon) {
        // The container is found by the building's name, so two buildings with icons in one test
        // need different names. That is why the loops below put an index, a height or a window
        // size into them.
        const auto* container = UI::RectOf(*Object::Find("Overlay(" + building.Name() + ")")).Owner().FindChild(icon);
        return UI::RectOf(*container->FindChild("Picture")).WorldRect();
    }
};

TEST_F(OverlayTest, TheBarsOfSitesSideBySideStandApartAtEverySize) {
    for (const Platform::PixelSize size : {Platform::PixelSize{1280, 720}, {1024, 768}, {2560, 1080}}) {
        SCOPED_TRACE(size.width);
        window.size = size;
        std::vector<Handle<OverlayProgress>> bars;
        for (int i = 0; i < 5; ++i) {
            Object& site = Object::Create(fmt::format("Site{}", i));
            site.Add<SpriteRenderer>(Resources::GetSprite("buildings/Bakery"));
            // The sites stand closer together than their sprites are wide, so bars left at their
            // resting places would get in each other's way.
            site.SetPosition({50.0f * static_cast<float>(i), -25.0f * static_cast<float>(i)});
            bars.push_back(OverlayProgress::Get(site));
        }
        // At 360 the view is 720 world units high, at 1000 it is 2,000. Bars that stand apart at
        // one zoom need not do so at the other.
        for (const float zoom : {360.0f, 1000.0f}) {
            camera.SetOrthographicSize(zoom);
            Step();
            // Starting the inner loop at i + 1 compares each pair once and no bar with itself.
            for (std::size_t i = 0; i < bars.size(); ++i)
                for (std::size_t j = i + 1; j < bars.size(); ++j)
                    EXPECT_FALSE(
                        UI::RectOf(bars[i]->Owner()).WorldRect().Overlaps(UI::RectOf(bars[j]->Owner()).WorldRect()))
                        << i << " and " << j << " at " << zoom;
            // The highest stays by its own site.
            EXPECT_EQ(UI::RectOf(bars[0]->Owner()).WorldRect(), bars[0]->RestingRect());
        }
        // Destroys the container with its bar. The bars of this window size would otherwise take
        // part in arranging the next.
        for (const Handle<OverlayProgress>& bar : bars)
            bar->Owner().Parent()->Destroy();
        Step();
    }
}

// Complements the test above: moving bars apart must not carry one off so far that it no longer
// touches the site it belongs to.
TEST_F(OverlayTest, EachBarOfTwoNeighbouringSitesStaysOnItsOwnSite) {
    const Sprite site = Resources::GetSprite("buildings/Bakery");
    std::vector<Handle<OverlayProgress>> bars;
    std::vector<Rect> sites;
    for (int i = 0; i < 2; ++i) {
        const Vector2 at(50.0f * static_cast<float>(i), -25.0f * static_cast<float>(i));
        Object& building = Object::Create(fmt::format("Site{}", i));
        building.Add<SpriteRenderer>(site);
        building.SetPosition(at);
        bars.push_back(OverlayProgress::Get(building));
        // The sprite's bounds moved to where the building stands, worked out apart from the
        // overlay that is being checked.
        sites.push_back(site.Bounds().Moved(at));
    }
    for (const float zoom : {360.0f, 1000.0f}) {
        camera.SetOrthographicSize(zoom);
        Step();
        for (std::size_t i = 0; i < bars.size(); ++i)
            EXPECT_TRUE(UI::RectOf(bars[i]->Owner()).WorldRect().Overlaps(sites[i])) << i << " at " << zoom;
    }
}

TEST_F(IconTest, TheIconsOfNeighboursStandApartWhileAPassingBalloonPushesNoneAbout) {
    std::vector<Object*> buildings;
    for (int i = 0; i < 3; ++i) {
        Object& building =
            Building(fmt::format("Home{}", i), {10.0f * static_cast<float>(i), -30.0f * static_cast<float>(i)});
        // This component puts the building on the grid, and only icons of such buildings are
        // arranged. The car below goes without it.
        building.Add<TALMOEngine::GridTile>(TALMOEngine::GridTile::Settings{});
        building.Require<GridTileIconManager>().SetButtonIcon(GridTileIconType::MissingRoad, {});
        buildings.push_back(&building);
    }
    // A car's icon, not on the grid, over the first home's.
    Object& car = Building("Car", {0, 20});
    car.Require<GridTileIconManager>().SetButtonIcon(GridTileIconType::Profit, {});
    for (const float zoom : {360.0f, 1000.0f}) {
        camera.SetOrthographicSize(zoom);
        Wait(1);
        for (std::size_t i = 0; i < buildings.size(); ++i)
            for (std::size_t j = i + 1; j < buildings.size(); ++j)
                EXPECT_FALSE(
                    PictureOf(*buildings[i], "MissingRoadIcon").Overlaps(PictureOf(*buildings[j], "MissingRoadIcon")))
                    << i << " and " << j << " at " << zoom;
        // The overlap is wanted here: the car's icon passes over the home's, and neither gives
        // way. If it did take part, the icons of a town would jump whenever a car drove by.
        EXPECT_TRUE(PictureOf(car, "ProfitIcon").Overlaps(PictureOf(*buildings[0], "MissingRoadIcon")));
    }
}

TEST_F(IconTest, AnIconThatAppearsOrMovesIsArrangedAgainAndTheOthersStayPut) {
    const auto iconOf = [&](Object& building) { return PictureOf(building, "MissingRoadIcon"); };
    const auto standApart = [&](const std::vector<Object*>& buildings) {
        for (std::size_t i = 0; i < buildings.size(); ++i)
            for (std::size_t j = i + 1; j < buildings.size(); ++j)
                if (iconOf(*buildings[i]).Overlaps(iconOf(*buildings[j])))
                    return false;
        return true;
    };
    // Stacks of neighbours far from the origin too, where lowering an icon and measuring it again rounds.
    for (const auto& [origin, zoom] :
         {std::pair(Vector2(0, 0), 360.0f), std::pair(Vector2(158.4f, -1009.2f), 1000.0f),
          std::pair(Vector2(-2731.3f, 1517.7f), 465.0f), std::pair(Vector2(97.1f, -613.9f), 700.0f)}) {
        SCOPED_TRACE(origin.y);
        camera.SetOrthographicSize(zoom);
        // The camera goes along to the origin of the stack and keeps its own depth, so each stack
        // is arranged in the middle of the view.
        camera.Owner().SetPosition({origin, camera.Owner().Position().z});
        std::vector<Object*> stack;
        for (int i = 0; i < 4; ++i) {
            Object& building =
                Building(fmt::format("Home{}_{}", origin.y, i),
                         origin + Vector2(10.3f * static_cast<float>(i), -30.7f * static_cast<float>(i)));
            building.Add<TALMOEngine::GridTile>(TALMOEngine::GridTile::Settings{});
            building.Require<GridTileIconManager>().SetButtonIcon(GridTileIconType::MissingRoad, {});
            stack.push_back(&building);
        }
        Wait(1);
        ASSERT_TRUE(standApart(stack));
        // Once arranged, a frame in which nothing moves leaves every icon exactly where it stands.
        std::vector<Rect> arranged;
        for (Object* building : stack)
            arranged.push_back(iconOf(*building));
        Step(3);
        // The comparison is exact on purpose. An arrangement that started from the last result
        // would drift by a rounding error each frame, and a tolerance would hide that.
        for (std::size_t i = 0; i < stack.size(); ++i)
            EXPECT_EQ(iconOf(*stack[i]), arranged[i]) << i;

        // The top one moves away and comes back: the others give way to it as before.
        Object& top = *stack.front();
        // Far enough away to leave the stack, so the others may move up while it is gone.
        top.SetPosition(origin + Vector2(500, 0));
        Wait(1);
        EXPECT_TRUE(standApart(stack));
        top.SetPosition(origin);
        Wait(1);
        EXPECT_TRUE(standApart(stack));
        // Coming back restores the very same places, so the arrangement depends on where the
        // buildings stand and not on what happened before.
        for (std::size_t i = 0; i < stack.size(); ++i)
            EXPECT_EQ(iconOf(*stack[i]), arranged[i]) << i;

        // A fifth appears above them all: they give way to it.
        Object& newcomer = Building(fmt::format("Newcomer{}", origin.y), origin + Vector2(-4, 30));
        newcomer.Add<TALMOEngine::GridTile>(TALMOEngine::GridTile::Settings{});
        newcomer.Require<GridTileIconManager>().SetButtonIcon(GridTileIconType::MissingRoad, {});
        // From here on the places in arranged no longer hold, since the others have to move down;
        // only standing apart is checked. Being in the list, the newcomer is also destroyed with
        // the rest.
        stack.insert(stack.begin(), &newcomer);
        Wait(1);
        EXPECT_TRUE(standApart(stack));
        for (Object* building : stack)
            building->Destroy();
        Step();
    }
}

TEST_F(IconTest, ATitleRisesOverTheIconsOfItsBuilding) {
    // Low enough in the view that the HUD's top bars do not press the title down.
    Object& shop = Building("Shop", {0, -200});
    auto& icons = shop.Require<GridTileIconManager>();
    OverlayTitle& title = *OverlayTitle::Create(shop);
    title.Initialize(Literal("Shop"), Literal("Level 2"));
    title.ShowOpenAnimation();
    Wait(1);
    const UI::RectTransform& plate = UI::RectOf(*title.Owner().FindChild("Plate"));
    // Where the plate rests with no icon below it. It must return to exactly this place once the
    // icon is gone.
    const Rect alone = plate.WorldRect();

    icons.SetButtonIcon(GridTileIconType::MissingRoad, {});
    Wait(1);
    // The icon appears after the title has opened, so the plate has to rise while it is already
    // showing.
    EXPECT_FALSE(plate.WorldRect().Overlaps(PictureOf(shop, "MissingRoadIcon")));
    icons.RemoveIcon(GridTileIconType::MissingRoad);
    Wait(1);
    EXPECT_EQ(plate.WorldRect(), alone);
}

TEST_F(IconTest, ATitleNearTheTopOfTheViewStaysClearOfTheHudBars) {
    // At this camera a unit of the interface is a world unit, and the view's top edge is at 360.
    const float barsBottom = 360 - OverlayTitle::TopBarsHeight;
    // The first height leaves plenty of room. At the other two the building is near the top of the
    // view, where a plate above its icon could run into the bars, and the limit of the bars then
    // comes first.
    for (const float y : {-200.0f, 200.0f, 330.0f}) {
        SCOPED_TRACE(y);
        Object& shop = Building(fmt::format("Shop{}", y), {0, y});
        OverlayTitle& title = *OverlayTitle::Create(shop);
        title.Initialize(Literal("Shop"), Literal("Level 2"));
        title.ShowOpenAnimation();
        shop.Require<GridTileIconManager>().SetButtonIcon(GridTileIconType::MissingRoad, {});
        Wait(1);
        const Rect plate = UI::RectOf(*title.Owner().FindChild("Plate")).WorldRect();
        EXPECT_LE(plate.YMax(), barsBottom + 0.01f);
        // Lower down it keeps over its building's icons.
        if (y < 0) {
            EXPECT_FALSE(plate.Overlaps(PictureOf(shop, "MissingRoadIcon")));
        }
        shop.Destroy();
        Step();
    }
}

TEST_F(IconTest, ATitleNearTheTopOfTheViewLeavesEveryButtonOfItsBuildingClear) {
    for (const Platform::PixelSize size : {Platform::PixelSize{1280, 720}, {1024, 768}, {2560, 1080}}) {
        window.size = size;
        for (const float zoom : {360.0f, 1000.0f}) {
            camera.SetOrthographicSize(zoom);
            Step();
            // The view's top edge is at the zoom.
            const float barsBottom = zoom - OverlayTitle::TopBarsHeight * OverlayScale::WorldUnitsPerInterfaceUnit();
            // Shares of half the view's height, so a building stands at the same place on the
            // screen at either zoom: 0.9 is y = 324 at zoom 360 and y = 900 at zoom 1000.
            for (const float height : {-0.55f, 0.4f, 0.65f, 0.9f}) {
                SCOPED_TRACE(fmt::format("{} at {} of zoom {}", size.width, height, zoom));
                Object& shop = Building(fmt::format("Shop{}x{}x{}", size.width, zoom, height), {0, height * zoom});
                OverlayTitle& title = *OverlayTitle::Create(shop);
                title.Initialize(Literal("Shop"), Literal("Level 2"));
                title.ShowOpenAnimation();
                OverlayButtons& buttons = *OverlayButtons::Create(shop);
                buttons.ShowOpenAnimation();
                Wait(1);
                const Rect plate = UI::RectOf(*title.Owner().FindChild("Plate")).WorldRect();
                EXPECT_LE(plate.YMax(), barsBottom + 0.01f);
                // Keeping below the bars must not push the plate out at the bottom of the view.
                EXPECT_GE(plate.y, -zoom);
                // Nor does it hide the building it names.
                EXPECT_FALSE(plate.Overlaps(shop.Require<SpriteRenderer>().Bounds()));
                // The buttons were opened but not enabled. The plate has to leave room for all
                // four all the same.
                for (const OverlayButton* button : {&buttons.InfoButton(), &buttons.MoveButton(),
                                                    &buttons.UpgradeButton(), &buttons.DemolishButton()})
                    EXPECT_FALSE(plate.Overlaps(UI::RectOf(button->Owner()).WorldRect())) << button->Owner().Name();
                shop.Destroy();
                Step();
            }
        }
    }
}

TEST_F(IconTest, ButtonsThatOpenTakeTheTapFromANeighboursIcon) {
    OverlayButtons& buttons = *OverlayButtons::Create(bakery);
    buttons.InfoButton().EnableButton(Note("info"));
    // Stands at the origin like the bakery, and has no place on the grid, so its icon stays where
    // the test puts it.
    Object& shop = Building("Shop", {});
    shop.Require<GridTileIconManager>().SetButtonIcon(GridTileIconType::Profit, Note("profit"));
    Wait(1);
    // The shop's coin comes to lie where the bakery's first button does.
    const Rect info = UI::RectOf(buttons.InfoButton().Owner()).WorldRect();
    // The shop is still at the origin, so the distance from its coin to the button is also the
    // position that brings the two together.
    shop.SetPosition(info.Center() - PictureOf(shop, "ProfitIcon").Center());
    buttons.ShowOpenAnimation();
    Wait(1);
    // Makes sure that the coin does lie under the button. Without that the tap would reach Info
    // anyway and prove nothing.
    ASSERT_TRUE(PictureOf(shop, "ProfitIcon").Contains(info.Center()));
    TapOn("Info");
    // "profit" must be missing: the buttons were opened last and take the tap alone.
    EXPECT_THAT(notes, ElementsAre("info"));
}

TEST_F(IconTest, EveryIconThatTakesTapsIsAFingerWideAtTheWidestZoom) {
    camera.SetOrthographicSize(1000);
    for (const Platform::PixelSize size : {Platform::PixelSize{1280, 720}, {1024, 768}, {2560, 1080}}) {
        window.size = size;
        // The interface is scaled by the tighter side: a window of 1024 by 768 gives the smaller
        // of 0.8 and 1.07.
        const float pixelsPerInterfaceUnit =
            std::min(static_cast<float>(size.width) / 1280, static_cast<float>(size.height) / 720);
        // Zoom 1000 is half the view's height, so 2,000 world units share the window's height.
        const float pixelsPerWorldUnit = static_cast<float>(size.height) / 2000;
        // Walks through the icon types by counting up from 0 until a number has no name. The
        // values must follow each other without a gap, or the types after it would go untested.
        for (int number = 0; Enum::IsDefined(static_cast<GridTileIconType>(number)); ++number) {
            const auto type = static_cast<GridTileIconType>(number);
            // Types without a template have nothing to show and are passed over.
            if (!GridTileIconAssetCollection::Instance()->ContainsAsset(type))
                continue;
            Object& building = Building(fmt::format("{}{}", Enum::NameOf(type), size.width), {});
            building.Require<GridTileIconManager>().SetIcon(type);
            Wait(1);
            const Object& overlays = *Object::Find("Overlay(" + building.Name() + ")");
            const std::vector<TapArea*> areas = overlays.GetAllInChildren<TapArea>();
            // Equal numbers of tap areas and buttons mean that no button was left without its
            // enlarged area. An icon without buttons has none of either and passes.
            EXPECT_EQ(areas.size(), overlays.GetAllInChildren<UI::Button>().size()) << building.Name();
            for (const TapArea* area : areas) {
                // From world units to pixels and on to interface units. In a window of 1024 by 768
                // the factor is 0.384 / 0.8 = 0.48, so an area 100 world units wide counts as 48.
                const Vector2 side = area->Transform().WorldRect().Size() * pixelsPerWorldUnit / pixelsPerInterfaceUnit;
                EXPECT_GE(std::min(side.x, side.y), TapArea::SmallestSide - 0.01f) << building.Name();
            }
            building.Destroy();
        }
    }
}

} // namespace
