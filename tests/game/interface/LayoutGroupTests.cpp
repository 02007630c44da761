/*
 * Checks layout groups by the corners and sizes their children have after a frame. Expected values
 * follow from cell size, spacing and padding, and the choice of numbers makes each rule show up in
 * the result. Plain groups are tested first, then a grid and a list that bind a few views to many
 * items as they scroll, and the pool from which the grid borrows its views.
 */
#include "engine/ui/graphics/Graphic.h"
#include "game/interface/layout/FlowGridLayoutGroup.h"
#include "game/interface/layout/KVBLayoutGroup.h"
#include "game/interface/layout/RecyclerGridLayoutGroup.h"
#include "game/interface/layout/RecyclerLayout.h"
#include "support/InterfaceTest.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using namespace KVB;
using testing::ElementsAre;
using testing::HasSubstr;

class LayoutGroupTest : public Support::InterfaceTest {
protected:
    // Steps one frame first, so that changes made just before are laid out. The corners come in
    // the order of the children, and inactive ones are left out, which hides views that have no
    // item.
    std::vector<Vector2> CornersOfChildren(Object& parent) {
        Step();
        std::vector<Vector2> corners;
        for (Object& child : parent.Children())
            if (child.IsActive())
                corners.push_back(AreaOf(child).Min());
        return corners;
    }

    const Template cell{"Cell", [](Object& object) { RectOf(object); }};
};

TEST_F(LayoutGroupTest, AReversedLineBeginsWithItsLastChild) {
    Object& column = AddBox(root, {0, 0, 50, 300});
    column.Add<ReverseVerticalLayoutGroup>(5);
    for (const float height : {10.f, 20.f, 30.f})
        AddRect(column, "Item").Add<LayoutElement>(Vector2(50, height));
    // The last child, 30 high, is at the top. The second follows at 30 + 5 = 35 and the first at
    // 35 + 20 + 5 = 60.
    EXPECT_THAT(CornersOfChildren(column), ElementsAre(Vector2(0, 60), Vector2(0, 35), Vector2(0, 0)));
}

// Columns are 110 apart. Seven children in four columns leave three in the last row, which shifts
// by 3/4 of 110 = 82.5, so the last one stands at 220 + 82.5 = 302.5. A full last row does not
// shift, nor does a row that is the only one. A count of 0 acts like one column.
TEST_F(LayoutGroupTest, AFlowGridShiftsALastRowByItsFilledShare) {
    const struct {
        GridConstraint constraint;
        int constraintCount;
        int children;
        Vector2 last;
    } cases[] = {{GridConstraint::FixedColumnCount, 2, 3, {55, 110}},
                 {GridConstraint::FixedColumnCount, 4, 7, {302.5f, 110}},
                 {GridConstraint::FixedColumnCount, 4, 2, {110, 0}},
                 {GridConstraint::FixedColumnCount, 0, 2, {0, 110}},
                 {GridConstraint::FixedRowCount, 2, 6, {220, 110}}};
    for (const auto& expected : cases) {
        Object& grid = AddBox(root, {0, 0, 600, 400});
        grid.Add<FlowGridLayoutGroup>(GridShape{{100, 100}, {10, 10}, expected.constraint, expected.constraintCount});
        // The children are added after a first frame, so the grid has to notice them and lay
        // itself out again.
        Step();
        for (int i = 0; i < expected.children; ++i)
            cell.Instantiate(&grid);
        EXPECT_EQ(CornersOfChildren(grid).back(), expected.last) << expected.constraintCount << expected.children;
    }
}

TEST_F(LayoutGroupTest, ARecyclerGridBindsAndPlacesTheItemsAroundTheView) {
    auto& pool = root.AddChild("Pool").Add<ObjectPool>(cell, 8);
    Object& content = AddBox(root, {});
    auto& grid = content.Add<RecyclerGridLayoutGroup>(GridShape{{100, 100}, {10, 10}}, Axis::X, 8, pool);
    std::vector<int> bound;
    int count = 100;
    // Notes each index it is asked for and tells the grid whether there is such an item. Because
    // count is captured by reference, lowering it later changes the answer.
    const auto bind = [&](Object&, int index) { return bound.emplace_back(index) < count; };

    grid.Init(count, bind);
    Step();
    // A hundred items in two columns make 50 rows: 50 * 110 - 10 = 5490 high and 2 * 110 - 10 =
    // 210 wide.
    EXPECT_EQ(RectOf(content).Size(), Vector2(210, 5490));
    bound.clear();
    grid.SetPosition(330);
    // At 330 the fourth row is at the top of the view. The views begin one row earlier, with the
    // row at 220.
    EXPECT_EQ(CornersOfChildren(content).front(), Vector2(0, 220 - 330));
    Step(3);
    // Eight views cover items 4 to 11, and each is bound once. The extra frames show that standing
    // still binds nothing again.
    EXPECT_THAT(bound, ElementsAre(4, 5, 6, 7, 8, 9, 10, 11));

    grid.PushInstances();
    EXPECT_EQ(pool.AvailableInstances(), 8);
    grid.SetPosition(0);
    // The assignment in the argument changes the count that bind reads too, so both agree on three
    // items. The other five views get false from bind and do not show.
    grid.Init(count = 3, bind);
    EXPECT_THAT(CornersOfChildren(content), ElementsAre(Vector2(0, 0), Vector2(110, 0), Vector2(0, 110)));
    EXPECT_THAT(log.Take(), ElementsAre());
}

TEST_F(LayoutGroupTest, APoolGrowsWhenEmptyAndRefusesWhatItHasNotLent) {
    auto& pool = root.AddChild("Pool").Add<ObjectPool>(cell, 1);
    Object& first = pool.Pop(root);
    // The only instance is lent out, so the pool makes another and logs that it had to.
    Object& second = pool.Pop(root);
    EXPECT_TRUE(second.IsActive() && second.Parent() == &root);
    pool.Push(first);
    // The second return of the same object and the return of a stranger are refused and logged.
    // Otherwise one object could be lent out twice.
    pool.Push(first);
    pool.Push(root);
    EXPECT_THAT(log.Take(),
                ElementsAre(HasSubstr("no more instances"), HasSubstr("'Cell' back to the pool, it was never"),
                            HasSubstr("'Canvas' back to the pool, it doesn't belong")));
    EXPECT_EQ(pool.TotalInstances(), 2);
    EXPECT_EQ(&pool.Pop(root), &first);
}

// Sizes alternate between 40 and 60, so a list that assumed one size for all would put its
// elements in the wrong place. The comparison lets an element be found by value, as with Entry{20}
// below.
struct Entry {
    int number;
    float Size() const { return number % 2 == 0 ? 40 : 60; }
    bool operator==(const Entry&) const = default;
};

struct EntryView final : RecyclerLayoutElementView {
    int number = -1;
};

struct EntryList final : RecyclerLayout<Entry, EntryView> {
    explicit EntryList(RecyclerLayoutSettings settings) : RecyclerLayout(std::move(settings)) {}
    void InitializeElementView(EntryView& view, const Entry& entry) override {
        RecyclerLayout::InitializeElementView(view, entry);
        view.number = entry.number;
    }
    void DeinitializeElementView(EntryView& view) override { view.number = -1; }
};

TEST_F(LayoutGroupTest, ARecyclerLayoutKeepsItsLengthAndEveryViewInItsElementsPlace) {
    for (const Axis axis : BothAxes) {
        Object& viewport = AddBox(root, {0, 0, 300, 300});
        Object& content = AddBox(viewport, {});
        content.Add<SizeFitter>(axis == Axis::X, axis == Axis::Y);
        auto& scroll = viewport.Add<ScrollView>(RectOf(content), axis);
        auto& list = viewport.Add<EntryList>(
            RecyclerLayoutSettings{Template("Entry", [](Object& object) { object.Add<EntryView>(); }), scroll,
                                   content.Add<LineGroup>(axis), Margins::All(25), 10});
        std::vector<Entry> entries;
        entries.reserve(1000);
        for (int i = 0; i < 1000; ++i)
            entries.push_back({i});
        list.Initialize(entries);

        // The last index is 993 because an element can reach the top of the view only if enough
        // follows it: from there on the entries take 360 + 60 + 25 = 445, more than the 300 of the
        // view.
        for (const int index : {0, 1, 500, 993}) {
            EntryView* view = list.ScrollToElement(index);
            Step();
            ASSERT_TRUE(view && view->number == index) << index;
            // Only the first element keeps the padding of 25 before it; the others are scrolled
            // right to the edge.
            EXPECT_NEAR(Along(AreaOf(view->Owner()).Min(), axis), index == 0 ? 25 : 0, 0.1) << index;
            // 500 * 40 + 500 * 60 for the entries, 999 * 10 for the gaps and 2 * 25 for the
            // padding give 60040. The length must hold wherever the list is scrolled.
            EXPECT_EQ(Along(RectOf(content).Size(), axis), 60040) << index;
            // The views must reach the end of the viewport at 300, less at most one gap of 10.
            EXPECT_GE(Along(AreaOf(list.VisibleElementViews().back()->Owner()).Max(), axis), 290) << index;
        }
        EXPECT_LE(content.ChildCount(), 7);

        std::vector<int> arrivals;
        list.ScrolledToItemEvent += [&](int index) { arrivals.push_back(index); };
        list.ScrollToElementOverTime(7, 0.5f);
        // Replaces the scroll to 7 before it has arrived, so just the arrival at 20 is reported.
        list.ScrollToElementOverTime(Entry{20}, 0.5f);
        Wait(1);
        EXPECT_THAT(arrivals, ElementsAre(20));
        EXPECT_EQ(list.NormalizedFirstIndex(), 20);

        list.RemoveElements([](const Entry& entry) { return entry.number > 1; });
        Step(2);
        // Entries 0 and 1 are left: 40 + 60 + 10 + 50 = 160. The list was scrolled to 20, far
        // beyond its new end, and still has to show both.
        EXPECT_EQ(Along(RectOf(content).Size(), axis), 160);
        EXPECT_EQ(list.VisibleElementViews().size(), 2u);
    }
}

} // namespace
