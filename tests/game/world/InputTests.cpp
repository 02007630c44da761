/*
 * Plays touches, mouse moves and wheel turns into a running island and checks what the camera, the
 * building tools and the interface make of them. Posted events are followed by a stepped frame, in
 * which they take effect. The usual measure is the world point under a pixel, noted before a
 * gesture and looked up again afterwards. A count of close events tells a tap on open ground from
 * a drag or a tap that something else took.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "framework/events/GameEvents.h"
#include "framework/events/TovikShouldCloseEvent.h"
#include "game/world/Clickable.h"
#include "support/IslandTest.h"

namespace {

using namespace TALMOEngine;
using Platform::TouchPhase;

/// The camera shows whole pixels, each of which is up to this many world units.
constexpr float Snap = 3;

class InputTest : public Support::IslandTest {
protected:
    // The cell is already found here, as members are initialised before the constructor's body.
    // Centring without easing lets each case start with a camera at rest.
    InputTest() {
        GameEvents::Subscribe<TovikShouldCloseEvent>([this](const TovikShouldCloseEvent&) { ++closings; });
        island->Input()->CenterViewOn(cell, false);
    }

    Engine::Camera& Camera() const { return island->IslandCamera(); }
    Vector2 WorldAt(Vector2 pixel) const { return Camera().ScreenToWorld(Engine::Screen::Flip().MapPoint(pixel)); }
    void Touch(int finger, TouchPhase phase, Vector2 pixel) { Post(Platform::Events::Touch{finger, phase, pixel}); }
    /// Moves one finger through the pixels, a frame for each, and lifts it at the last.
    void Stroke(std::vector<Vector2> pixels) {
        for (const Vector2& pixel : pixels) {
            // Compares addresses and not values, so a later pixel equal to the first still counts
            // as a move.
            Touch(0, &pixel == &pixels.front() ? TouchPhase::Began : TouchPhase::Moved, pixel);
            Step();
        }
        Touch(0, TouchPhase::Ended, pixels.back());
        Step();
    }

    const Vector2 middle{640, 360};
    const GridIndex cell = FindMeadow(1);
    int closings = 0;
};

TEST_F(InputTest, DraggingTakesTheWorldAlongAndStopsAtTheBounds) {
    const Vector2 grabbed = WorldAt(middle);
    Drag(middle, {840, 260});
    // The first few pixels only decide that it is no tap.
    EXPECT_LT(Distance(WorldAt({840, 260}), grabbed), 40);
    EXPECT_EQ(closings, 0);

    // Fifty notches overshoot either end, and the size stops at 400 and at 1000. The widest comes
    // last and stays for the drags below.
    for (const float notches : {50.0f, -50.0f}) {
        Wheel(notches);
        EXPECT_EQ(Camera().OrthographicSize(), notches > 0 ? 400 : 1000);
    }
    // Each drag pulls the world right and up, so the view travels to the lower left corner of the
    // bounds and has to stop there.
    for (int i = 0; i < 4; ++i)
        Drag({10, 710}, {1270, 10});
    EXPECT_NEAR(Camera().View().x, island->IslandBounds().x, Snap);
    EXPECT_NEAR(Camera().View().y, island->IslandBounds().y, Snap);

    // At twice the width the view would reach past the left bound unless it is brought back in
    // without any further input.
    window.size = {2560, 720};
    Step();
    EXPECT_GE(Camera().View().x, island->IslandBounds().x - Snap);
}

TEST_F(InputTest, TheWheelZoomsTowardsThePointer) {
    const float size = Camera().OrthographicSize();
    for (const Vector2 pointer : {Vector2(1000, 200), Vector2(150, 600)}) {
        Post(Platform::Events::MouseMoved{pointer});
        Step();
        // Noted once for all three turns, so that small shifts which add up would show. The turns
        // cancel out, 2 - 3 + 1, and the size must return to where it began.
        const Vector2 held = WorldAt(pointer);
        for (const float notches : {2.0f, -3.0f, 1.0f}) {
            Wheel(notches);
            EXPECT_LT(Distance(WorldAt(pointer), held), Snap) << notches;
        }
    }
    EXPECT_NEAR(Camera().OrthographicSize(), size, 0.01);

    // Out at the widest the view keeps within the bounds, and a further turn moves nothing.
    Wheel(-50);
    const Rect widest = Camera().View();
    const Rect bounds = island->IslandBounds();
    const Rect roomy = Rect::FromMinMax(bounds.Min() - Vector2(Snap, Snap), bounds.Max() + Vector2(Snap, Snap));
    EXPECT_TRUE(roomy.Contains(widest.Min()) && roomy.Contains(widest.Max()));
    // The pointer moves first because zooming towards a new place would shift the view if the turn
    // were not refused at the limit.
    Post(Platform::Events::MouseMoved{middle});
    Wheel(-50);
    EXPECT_EQ(Camera().View(), widest);
}

TEST_F(InputTest, AFingerThatBarelyMovesTapsAndAFastOneLeavesTheCameraGliding) {
    const Vector2 start = Camera().View().Center();
    // The distance scales with the screen's density: at 100 dots per inch it is 14 pixels, which
    // is still a tap.
    Stroke({middle, middle + Vector2(0.14f * island->Dpi(), 0)});
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Camera().View().Center(), start);

    // The finger is still covering 60 pixels a frame when it lifts, which starts the glide. The
    // frame rate is unlimited during the glide and limited again once the camera rests.
    Stroke({middle, {700, 360}, {760, 360}, {820, 360}});
    const float released = Camera().View().x;
    EXPECT_EQ(Engine::Application::TargetFrameRate(), FPSLimiter::UnlimitedFPS);
    Wait(3);
    EXPECT_LT(Camera().View().x, released - 20);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), FPSLimiter::LimitedFPS);
    EXPECT_EQ(closings, 1);
}

TEST_F(InputTest, PinchingZoomsAroundTheFingersAndSurvivesTheirMeeting) {
    const Vector2 focus(800, 300);
    // Fingers 1 and 2 stay symmetrical about the focus, so only their distance changes. Finger 3
    // moves too and must not affect the zoom.
    const auto spread = [&](TouchPhase phase, float distance) {
        Touch(1, phase, focus - Vector2(distance / 2, 0));
        Touch(2, phase, focus + Vector2(distance / 2, 0));
        Touch(3, phase, {distance, 10});
        Step();
    };
    const float size = Camera().OrthographicSize();
    const Vector2 held = WorldAt(focus);
    spread(TouchPhase::Began, 200);
    spread(TouchPhase::Moved, 300);
    // The size shrinks by the ratio of the distances: 300 / 200 is 1.5.
    EXPECT_NEAR(Camera().OrthographicSize(), size / 1.5f, 0.01);
    EXPECT_LT(Distance(WorldAt(focus), held), Snap);

    // With the fingers together the distance is 0 and gives no usable ratio. The view must come
    // through that with the focus roughly in place.
    spread(TouchPhase::Moved, 0);
    spread(TouchPhase::Moved, 50);
    spread(TouchPhase::Ended, 50);
    EXPECT_LT(Distance(WorldAt(focus), held), 20);
    EXPECT_EQ(island->Input()->GetState(), IslandInput::State::Idle);
}

TEST_F(InputTest, ATapGoesToTheBuildingTheRoadToolOrTheInterface) {
    const GridIndex top = FindMeadow(6);
    const GridIndex anchor(top.u + 3, top.v + 3);
    ASSERT_TRUE(island->Builder().BuildAt(TemplateOf("Cottage"), anchor, false, false));
    int clicks = 0;
    Step();
    for (Clickable* clickable : island->Grid().TileAt(anchor)->Owner().GetAllInChildren<Clickable>()) {
        // The cottage's own handlers give way to the counter, so a click has no other effect here.
        clickable->OnClickEvent.Clear();
        clickable->OnClickEvent += [&](Engine::Object&) { ++clicks; };
    }
    Tap(PixelOf(anchor));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(closings, 0);

    const GridIndex beside(anchor.u + 1, anchor.v);
    // With the tool in hand even a tap on the cottage goes to the tool, so the clicks stay at 1.
    island->RoadBuilder().BeginRoad(TemplateOf("Road"));
    Tap(PixelOf(anchor));
    Tap(PixelOf(beside));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(island->Grid().TileAt(beside));

    // An image over the whole screen takes the input. The road tool is still in hand, so a tap
    // that got through would lay a road at the top cell.
    Engine::Object& screen = Engine::Object::Create("Screen");
    Engine::UI::RectOf(screen);
    screen.Add<Engine::UI::Canvas>(Engine::Space::Screen);
    Engine::Object& cover = Engine::UI::AddRect(screen, "Cover");
    Engine::UI::RectOf(cover).Fill();
    cover.Add<Engine::UI::Image>();
    Step();
    const Rect view = Camera().View();
    Tap(PixelOf(top));
    Drag(middle, {100, 100});
    Wheel(3);
    EXPECT_FALSE(island->Grid().TileAt(top));
    EXPECT_EQ(Camera().View(), view);
}

TEST_F(InputTest, DraggingThePreviewMovesItInPlaceOfTheCamera) {
    island->Builder().BeginBuild(TemplateOf("Cottage"));
    Wait(1);
    const GridIndex from = island->Builder().CurrentTile()->Index();
    const GridIndex to(from.u + 4, from.v - 2);
    const Rect view = Camera().View();
    // Twelve pixels above the cell at both ends: the preview has to move by the cells dragged,
    // wherever it was grabbed.
    const Vector2 roof(0, -12);
    Drag(PixelOf(from) + roof, PixelOf(to) + roof);
    EXPECT_EQ(island->Builder().CurrentTile()->Index(), to);
    EXPECT_EQ(Camera().View(), view);
}

TEST_F(InputTest, CentringEasesOverAndStopsWhereTheViewMeetsTheBounds) {
    const float start = Camera().View().XMax();
    const float edge = island->IslandBounds().XMax();
    // The target is limited to the bounds before the easing starts. Easing towards 1e6 itself
    // would meet the edge almost at once, while here half the way is left after a quarter second.
    // For a way of 800 the check accepts 300 to 500.
    island->Input()->CenterViewOn(1e6f, Camera().View().Center().y, true);
    Wait(0.25);
    EXPECT_NEAR(Camera().View().XMax(), (start + edge) / 2, (edge - start) / 8);
    Wait(0.3);
    EXPECT_NEAR(Camera().View().XMax(), edge, Snap);
}

} // namespace
