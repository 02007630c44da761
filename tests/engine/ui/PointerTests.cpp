/*
 * Checks which element receives a tap, press or drag when elements overlap, are clipped, disabled
 * or destroyed, or lie on different canvases. Buttons made by AddButton append their name to
 * clicks, so the tests compare the order of names with the order of the input. Posted events take
 * effect in the Step that follows them.
 */
#include "engine/render/Camera.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "support/InterfaceTest.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using namespace Platform::Events;
using Platform::TouchPhase;
using testing::ElementsAre;

class PointerTest : public Support::InterfaceTest {
protected:
    Button& AddButton(Object& parent, const Rect& area, std::string name) {
        Object& box = AddBox(parent, area, name);
        box.Add<Image>();
        return box.Add<Button>([this, name] { clicks.push_back(name); });
    }

    std::vector<std::string> clicks;
};

TEST_F(PointerTest, TheTopmostHitGetsTheTapAndBubblesItToItsAncestorsOnly) {
    AddButton(root, {0, 0, 400, 100}, "backdrop");
    Button& card = AddButton(root, {100, 0, 200, 100}, "card");
    AddBox(card.Owner(), {0, 0, 50, 100}).Add<Image>();
    AddButton(card.Owner(), {50, 0, 50, 100}, "buy");
    AddButton(card.Owner(), {100, 0, 50, 100}, "locked").SetInteractable(false);
    AddBox(root, {300, 0, 50, 100}).Add<Image>();
    AddBox(root, {350, 0, 50, 100}).Add<Image>().SetCatchesPointers(false);

    // The taps hit, in turn: a plain image on the card, which passes the tap up to the card; the
    // buy button; the locked button, which swallows it; an image that covers the backdrop but is
    // no descendant of it, so nothing is clicked; and an image that lets pointers through to the
    // backdrop.
    for (const float x : {125.f, 175.f, 225.f, 325.f, 375.f})
        Tap({x, 50});
    EXPECT_THAT(clicks, ElementsAre("card", "buy", "backdrop"));
    EXPECT_TRUE(EventSystem::Raycast({500, 700}).empty());
}

TEST_F(PointerTest, AnElementThatThrowsInAHitTestOrOnMovingDoesNotEndTheProgram) {
    struct Faulty final : Element {
        bool IsHitAt(Vector2) const override { throw Error("hit"); }
        void OnParentChanged() override { throw Error("moved"); }
    };
    Object& box = AddBox(root, {0, 0, 100, 100});
    box.Add<Faulty>();

    box.SetParent(&AddBox(root, {0, 0, 100, 100}));
    Tap({50, 50});

    // The errors are logged where they are caught, and both calls above return normally.
    EXPECT_THAT(log.Take(), ElementsAre("Error: moved", "Error: hit"));
}

TEST_F(PointerTest, ClipsAndGroupsKeepTapsFromTheirDescendants) {
    AddButton(root, {0, 0, 200, 100}, "below");
    Object& frame = AddBox(root, {0, 0, 100, 100});
    frame.Add<Clip>();
    auto& group = frame.Add<CanvasGroup>();
    AddButton(frame, {0, 0, 200, 100}, "inside");

    Tap({50, 50});
    // The inner button reaches to x = 200, but its frame clips it at 100, so this tap goes to the
    // button below.
    Tap({150, 50});
    // A group that is not interactable still blocks the tap, so neither button is clicked. Only
    // once it stops blocking pointers does the tap reach the button below.
    group.SetInteractable(false);
    Tap({50, 50});
    group.SetBlocksPointers(false);
    Tap({50, 50});
    EXPECT_THAT(clicks, ElementsAre("inside", "below", "below"));
}

TEST_F(PointerTest, APressClicksOnlyIfItEndsOnTheSameLivingButton) {
    Button& button = AddButton(root, {0, 0, 100, 100}, "first");
    AddButton(root, {100, 0, 100, 100}, "second");
    Drag({50, 50}, {150, 50});
    EXPECT_FALSE(button.IsPressed());

    Post(Touch{1, TouchPhase::Began, {50, 50}});
    Step();
    EXPECT_TRUE(button.IsPressed());
    Post(Touch{1, TouchPhase::Canceled, {50, 50}});
    Step();
    EXPECT_FALSE(button.IsPressed());

    Post(MouseButton{{50, 50}, true});
    Step();
    // The button goes away between press and release, so the release must not reach it. The
    // reference may not be used from here on.
    button.Owner().Destroy();
    Step();
    Post(MouseButton{{50, 50}, false});
    Step();
    EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(PointerTest, TwoFingersPressTwoButtons) {
    AddButton(root, {0, 0, 100, 100}, "left");
    AddButton(root, {100, 0, 100, 100}, "right");
    Post(Touch{1, TouchPhase::Began, {50, 50}});
    Post(Touch{2, TouchPhase::Began, {150, 50}});
    // The second finger begins and ends before any frame has run, while the first is still down.
    // The ids keep the two presses apart.
    Post(Touch{2, TouchPhase::Ended, {150, 50}});
    Step(2);
    Post(Touch{1, TouchPhase::Ended, {50, 50}});
    Step();
    EXPECT_THAT(clicks, ElementsAre("right", "left"));
}

TEST_F(PointerTest, AWorldCanvasZoomsWithTheCameraAndLiesUnderTheScreensCanvas) {
    // The camera sees 180 units above and below its centre, so 720 pixels show 360 units at two
    // pixels each. The sign is 100 units right of the camera and thus at 640 + 200 = 840, and its
    // button of 50 units covers 100 pixels.
    auto& camera = Object::Create("Camera").Add<Camera>(180);
    camera.Owner().SetPosition({1000, 0});
    Object& sign = Object::Create("Sign");
    sign.Add<Canvas>(Space::World);
    sign.SetPosition({1100, 0});
    RectOf(sign);
    Button& button = AddButton(sign, {0, 0, 50, 50}, "world");
    AddButton(root, {840, 360, 50, 100}, "screen");

    EXPECT_EQ(AreaOf(button.Owner()), (Rect{840, 360, 100, 100}));
    // Both buttons cover this point and the one on the screen's canvas wins. The next point lies
    // beyond its right edge at 890.
    Tap({860, 400});
    Tap({930, 450});
    EXPECT_THAT(clicks, ElementsAre("screen", "world"));
    EXPECT_EQ(ColorAt({930, 450}), 0xFFFFFFu);
}

} // namespace
