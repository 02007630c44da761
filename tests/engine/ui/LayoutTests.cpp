/*
 * Checks where rectangles end up once anchors, groups and fitters have placed them. The tests
 * build a small tree, change it, let Step run the frames in which layout happens, and then read
 * the result with AreaOf. Sizes are set in canvas units while AreaOf answers in window pixels with
 * y running down, and the two agree at the default window of 1280 x 720.
 */
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineGroup.h"
#include "engine/ui/layout/StackGroup.h"
#include "support/InterfaceTest.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

class LayoutTest : public Support::InterfaceTest {
protected:
    static Object& AddItem(Object& parent, SizeRequest width, SizeRequest height = {10, 10}) {
        Object& item = AddRect(parent, "Item");
        item.Add<LayoutElement>(width, height);
        return item;
    }
};

TEST_F(LayoutTest, RectanglesFollowTheWindowThroughTheirAnchors) {
    Object& panel = AddRect(root, "Panel");
    RectOf(panel).Fill({.left = 10, .right = 30, .top = 20, .bottom = 40});
    Object& corner = AddRect(panel, "Corner");
    // The offset's y points up. The panel ends at (1250, 680), so the corner begins at 1250 - 5 -
    // 100 = 1145 and 680 - 5 - 50 = 625.
    RectOf(corner).Pin(Anchor::LowerRight, {100, 50}, {-5, 5});
    EXPECT_EQ(AreaOf(panel), (Rect{10, 20, 1240, 660}));
    EXPECT_EQ(AreaOf(corner), (Rect{1145, 625, 100, 50}));

    // Twice as large, and 4:3.
    window.size = {2560, 1920};
    Step();
    EXPECT_EQ(AreaOf(corner), (Rect{2290, 1730, 200, 100}));

    // The corner keeps its anchor, offset and size rather than its place. The new parent is 400
    // pixels wide and high, which gives 400 - 10 - 200 = 190 and 400 - 10 - 100 = 290.
    corner.SetParent(&AddBox(root, {0, 0, 200, 200}));
    EXPECT_EQ(AreaOf(corner), (Rect{190, 290, 200, 100}));
}

TEST_F(LayoutTest, ARowGivesMinimumsThenPreferencesThenFlexibleShares) {
    Object& row = AddBox(root, {0, 0, 0, 10});
    row.Add<LineGroup>(Axis::X, 10).SetPadding({.left = 5, .right = 5});
    Object& first = AddItem(row, {20, 100, 1});
    Object& second = AddItem(row, {40, 80, 3});

    // Padding and spacing take 20 of the room. At 140, 120 are left: 60 above the minimums, half
    // of the 120 that the preferences add, so each item gets half of its own wish. At 240, the 40
    // beyond the preferences are shared 1 to 3, giving 100 + 10 and 80 + 30. At 50 the minimums
    // hold although they do not fit.
    const struct {
        float room, first, second;
    } cases[] = {{50, 20, 40}, {80, 20, 40}, {140, 60, 60}, {200, 100, 80}, {240, 110, 110}};
    for (const auto& expected : cases) {
        RectOf(row).SetSize(Axis::X, expected.room);
        Step();
        EXPECT_EQ(AreaOf(first), (Rect{5, 0, expected.first, 10})) << expected.room;
        EXPECT_EQ(AreaOf(second), (Rect{15 + expected.first, 0, expected.second, 10})) << expected.room;
    }
}

TEST_F(LayoutTest, AGroupClosesUpAroundChildrenThatAreHiddenIgnoredOrDestroyed) {
    Object& row = AddBox(root, {0, 0, 400, 100});
    row.Add<LineGroup>(Axis::X).SetChildAlignment(Anchor::LowerRight);
    Object& first = AddItem(row, {50});
    const auto leftEdge = [&] {
        Step();
        return AreaOf(first).Min();
    };
    Object& hidden = AddItem(row, {50});
    Object& ignored = AddItem(row, {50});
    Object& destroyed = AddItem(row, {50});

    // Four items of 50 against the right edge of 400 begin at 200, and each one that drops out
    // moves the first by 50.
    EXPECT_EQ(leftEdge(), Vector2(200, 90));
    hidden.SetActive(false);
    EXPECT_EQ(leftEdge(), Vector2(250, 90));
    ignored.Require<LayoutElement>().SetIgnored(true);
    EXPECT_EQ(leftEdge(), Vector2(300, 90));
    destroyed.Destroy();
    EXPECT_EQ(leftEdge(), Vector2(350, 90));
}

TEST_F(LayoutTest, APanelGrowsInTheSameFrameAsTheTextDeepInsideItWraps) {
    Object& panel = AddBox(root, {0, 0, 220, 0});
    panel.Add<LineGroup>(Axis::Y);
    panel.Add<SizeFitter>(false, true);
    Object& well = AddRect(panel, "Well");
    well.Add<StackGroup>().SetPadding(Margins::All(10));
    Label& label = AddRect(well, "Label").Add<Label>("Short", LabelStyle{.fontSize = 20});
    Object& footer = AddItem(panel, {50}, {30, 30});
    Step();
    EXPECT_EQ(AreaOf(panel).height, 25 + 20 + 30);

    label.SetText("A sentence that is long enough to need a third line");
    // A single step has to be enough: the label's width must be known before its line count, and
    // that before the heights of well, panel and footer. Three lines of 25 and the padding put the
    // footer at 95.
    Step();
    EXPECT_EQ(AreaOf(label.Owner()), (Rect{10, 10, 200, 75}));
    EXPECT_EQ(AreaOf(footer).y, 95);
    EXPECT_FALSE(label.Overflows());
}

TEST_F(LayoutTest, OnlyTreesThatHaveChangedAreLaidOut) {
    struct CountingGroup final : LineGroup {
        using LineGroup::LineGroup;
        void Arrange(Axis axis) override {
            // Counts one axis only, so that a pass over both counts once.
            passes += axis == Axis::X;
            LineGroup::Arrange(axis);
        }
        int passes = 0;
    };
    auto& changed = AddBox(root, {0, 0, 100, 100}).Add<CountingGroup>(Axis::X);
    auto& untouched = AddBox(root, {0, 0, 100, 100}).Add<CountingGroup>(Axis::X);
    Object& item = AddItem(changed.Owner(), {10});
    AddItem(untouched.Owner(), {10});
    Step(3);

    item.Require<LayoutElement>().SetMin(Axis::X, 20);
    // Moving a group as a whole changes nothing inside it, so this must not cause a second pass.
    untouched.Transform().SetAnchoredPosition({50, 0});
    Step(3);
    EXPECT_EQ(changed.passes, 2);
    EXPECT_EQ(untouched.passes, 1);
}

} // namespace
