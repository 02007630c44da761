/*
 * Checks scrolling by drag, fling, wheel and bar, and how it shares pointers with a button inside
 * the content. The fixture builds the viewport and its content, and the tests send input, let time
 * pass and compare Scrolled and the count of clicks. The content can scroll by 2300 - 300 = 2000
 * units.
 */
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "support/InterfaceTest.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

/// A list of 2,300 units in a viewport of 300, which is one large button.
class ScrollViewTest : public Support::InterfaceTest {
protected:
    ScrollViewTest() {
        viewport.Add<Clip>();
        content.Add<Image>();
        content.Add<Button>([this] { ++clicks; });
        Step();
    }

    // The viewport's top is at 100, so this is 0 at the start, grows as the content moves up and
    // is negative while it is pulled down past its beginning.
    float Scrolled() { return 100 - AreaOf(content).y; }

    // These three are initialised in this order, and each needs the one before it.
    Object& viewport = AddBox(root, {0, 100, 200, 300});
    Object& content = AddBox(viewport, {0, 0, 200, 2300});
    ScrollView& view = viewport.Add<ScrollView>(RectOf(content), Axis::Y);
    int clicks = 0;
};

TEST_F(ScrollViewTest, ADragFromAButtonScrollsAndCancelsTheClickButAWobbleDoesNot) {
    Drag({100, 300}, {100, 296});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Scrolled(), 0);

    Drag({100, 390}, {100, 150});
    Wait(1);
    EXPECT_EQ(clicks, 1);
    // The drag covers 240 units, and the tolerance allows for a part of it being used up before
    // scrolling begins.
    EXPECT_NEAR(Scrolled(), 230, 12);
    EXPECT_FALSE(content.Require<Button>().IsPressed());
}

TEST_F(ScrollViewTest, AFlingGlidesOnAndATouchThatStopsItIsNoClick) {
    Drag({100, 390}, {100, 150}, true);
    Wait(0.2);
    EXPECT_GT(Scrolled(), 350);

    // The first tap only stops the glide. The same tap on resting content is a click.
    Tap({100, 200});
    const float stopped = Scrolled();
    Wait(1);
    EXPECT_EQ(Scrolled(), stopped);
    EXPECT_EQ(clicks, 0);
    Tap({100, 200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, PastItsEndTheContentStretchesAndSpringsBackUnlessClamped) {
    Drag({100, 110}, {100, 390});
    // The pull is 280 units, but the content follows only part of the way.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-40), testing::Gt(-140)));
    Wait(1);
    EXPECT_EQ(Scrolled(), 0);

    // Position 0 is the end of the content, so this is 0.05 * 2000 = 100 units before it.
    view.SetNormalizedPosition(0.05f);
    Drag({100, 390}, {100, 330}, true);
    Wait(3);
    EXPECT_EQ(Scrolled(), 2000);

    view.SetMovement(ScrollView::Movement::Clamped);
    Drag({100, 390}, {100, 110}, true);
    EXPECT_EQ(Scrolled(), 2000);
}

TEST_F(ScrollViewTest, TheWheelAndTheBarMoveItAndTheBarFollows) {
    Object& track = AddBox(root, {200, 100, 20, 300});
    track.Add<Image>();
    Object& thumb = AddRect(track, "Thumb");
    view.SetBar(track.Add<Slider>(nullptr, RectOf(thumb), Slider::Direction::BottomToTop));
    Post(Platform::Events::MouseMoved{{100, 200}});
    Wheel(1);
    EXPECT_EQ(Scrolled(), 0);
    // The thumb takes the share of the track that is visible: 300 * 300 / 2300 = 39.13.
    EXPECT_EQ(AreaOf(thumb), (Rect{200, 100, 20, 39.13f}));

    Wheel(-2);
    Wait(1);
    EXPECT_EQ(Scrolled(), 180);
    // The pointer goes far beyond the track, but the thumb stops at its end at 400.
    Drag(AreaOf(thumb).Center(), {210, 700});
    EXPECT_EQ(Scrolled(), 2000);
    EXPECT_NEAR(AreaOf(thumb).YMax(), 400, 0.02);
}

TEST_F(ScrollViewTest, ContentThatShrinksComesBackIntoViewAtOnce) {
    view.SetNormalizedPosition(0);
    Step();
    RectOf(content).SetSize(Axis::Y, 100);
    Step();
    EXPECT_EQ(Scrolled(), 0);
}

} // namespace
