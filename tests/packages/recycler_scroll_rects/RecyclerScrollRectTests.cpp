/*
 * Checks the layout arithmetic by itself and then a live list inside a viewport. The first test
 * passes sizes and settings to the calculation and compares rectangles. The fixture builds a 200
 * by 300 viewport with a content object and a list whose views carry the number of the item they
 * show, so reading those numbers tells which elements have views. Tests fill the list, drag or
 * scroll it, let time pass and read the numbers again.
 */
#include "engine/ui/graphics/Graphic.h"
#include "packages/recycler_scroll_rects/RecyclerScrollRect.h"
#include "support/InterfaceTest.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using namespace RecyclerScrollRects;
using Enums::LayoutDirection;
using Enums::ScrollDirection;
using RecyclerScrollRectLayoutUtility::CalculateLayout;
using testing::ElementsAre;

TEST(RecyclerLayoutData, RowsTakeTheSizeOfTheirLargestElement) {
    const std::vector<Vector2> sizes{{400, 100}, {200, 50}, {400, 100}};
    RecyclerSettings settings{
        .scrollDirection = ScrollDirection::Vertical, .padding = Margins::All(10), .spacing = {0, 5}};
    RecyclerLayoutData data = CalculateLayout(sizes, settings);
    // Width is 400 + 2 * 10 = 420; height is 100 + 50 + 100, two gaps of 5 and 20 of padding, 280.
    EXPECT_EQ(data.size, Vector2(420, 280));
    // y points up from the content's top edge, and x is measured from its middle. The second row
    // starts 10 + 100 + 5 = 115 down and is 50 high, so its lower edge is -165.
    EXPECT_EQ(data.layoutElements[1].cellRect, (Rect{-200, -165, 400, 50}));
    EXPECT_EQ(data.layoutElements[1].elementRect, (Rect{-100, -165, 200, 50}));
    EXPECT_EQ(data.GetPositionRelativeToContentTopLeft(data.layoutElements[2]), Vector2(10, 170));

    settings.columns = 2;
    settings.elementAlignment = Anchor::UpperRight;
    // By default the elements fill a column before the next: the first two stand in one, the third
    // beside them. Width is 400 + 400 + 20, height 100 + 5 + 50 + 20.
    EXPECT_EQ(CalculateLayout(sizes, settings).size, Vector2(820, 175));
    settings.layoutDirection = LayoutDirection::LeftToRight;
    data = CalculateLayout(sizes, settings);
    // Filling rows first puts the 400 and 200 wide elements side by side, 600 + 20, and the third
    // below, 100 + 5 + 100 + 20.
    EXPECT_EQ(data.size, Vector2(620, 225));
    // The cell is 100 high but the element only 50. Aligned to the upper right it keeps the cell's
    // top at -10, so its lower edge is -60.
    EXPECT_EQ(data.layoutElements[1].elementRect, (Rect{100, -60, 200, 50}));
}

// Equality lets the list be asked for an element by value as well as by index.
struct Item {
    int number;
    Vector2 Size() const { return {200, 100}; }
    bool operator==(const Item&) const = default;
};

struct ItemView final : Component {
    int number = -1;
};

struct ItemList final : RecyclerScrollRect<Item, ItemView> {
    explicit ItemList(RectTransform& content)
        : RecyclerScrollRect(content, Template("Item", [](Object& object) { object.Add<ItemView>(); }),
                             {.scrollDirection = ScrollDirection::Vertical}) {}
    void InitializeElementView(ItemView& view, const Item& item) override { view.number = item.number; }
    void DeinitializeElementView(ItemView& view) override { view.number = -1; }
};

class RecyclerScrollRectTest : public Support::InterfaceTest {
protected:
    RecyclerScrollRectTest() { viewport.Add<Graphic>(); }

    void Fill(int count) {
        std::vector<Item> items;
        items.reserve(count);
        for (int i = 0; i < count; ++i)
            items.push_back({i});
        list.Initialize(items);
    }
    std::vector<int> Shown() {
        std::vector<int> numbers;
        for (const ItemView* view : content.GetAllInChildren<ItemView>())
            numbers.push_back(view->number);
        return numbers;
    }

    // Members are initialised in this order, which matters: content is created under viewport, and
    // list needs content's rectangle.
    Object& viewport = AddBox(root, {0, 0, 200, 300});
    Object& content = AddRect(viewport, "Content");
    ItemList& list = viewport.Add<ItemList>(RectOf(content));
};

TEST_F(RecyclerScrollRectTest, TenThousandItemsHaveViewsOnlyWhereTheyAreSeen) {
    Fill(10000);
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));
    Drag({100, 290}, {100, 30});
    // The drag moves the content 260, so the window covers 260 to 560: parts of items 2 and 5, and
    // all of 3 and 4.
    EXPECT_THAT(Shown(), ElementsAre(2, 3, 4, 5));

    ItemView* view = list.ScrollToElement(Item{5000}, false, {0, 50});
    // The content is offset by about 499950 here, where neighbouring floats are 1/32 apart, hence
    // a comparison with a tolerance.
    EXPECT_NEAR(AreaOf(view->Owner()).y, 50, 0.2);
    EXPECT_NEAR(list.GetNormalizedPositionInViewport(Item{5000}).y, 50 / 300.0, 0.001);
    EXPECT_EQ(list.TryGetElementView(Item{5000}), view);
    EXPECT_EQ(list.TryGetElementView(Item{2}), nullptr);
    // An index past the end goes to the last element, and an item that is not in the list leads to
    // the first.
    EXPECT_EQ(list.ScrollToElement(20000)->number, 9999);
    EXPECT_EQ(list.ScrollToElement(Item{-5})->number, 0);
    // A window of 300 touches at most four items of 100, and after all these jumps there are still
    // only four children: views are reused.
    EXPECT_EQ(content.ChildCount(), 4);

    list.ToggleScrolling(false);
    Drag({100, 290}, {100, 30});
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));
}

TEST_F(RecyclerScrollRectTest, OnlyAnAnimatedScrollThatArrivesCallsBack) {
    std::vector<int> arrivals;
    const auto scroll = [&](int index, float duration) {
        list.ScrollToElementOverTime(index, duration, [&arrivals, index] { arrivals.push_back(index); });
    };
    scroll(1, 0);
    EXPECT_THAT(log.Take(), ElementsAre(testing::HasSubstr("ItemList is not yet initialized!")));

    Fill(50);
    // With no duration the scroll must arrive within the call, since the next scroll replaces it
    // before a frame has passed.
    scroll(2, 0);
    scroll(30, 1);
    Wait(0.3);
    // Replaces the scroll to 30 after 0.3 of its 1 second, so that one does not call back.
    scroll(40, 0.5f);
    Wait(1);
    EXPECT_THAT(Shown(), testing::IsSupersetOf({40, 41, 42}));
    scroll(3, 1);
    // Filling the list anew drops the scroll to 3 that is under way.
    Fill(50);
    Wait(2);
    EXPECT_THAT(arrivals, ElementsAre(2, 40));
}

TEST_F(RecyclerScrollRectTest, AShortListIsCentredAndStillUntilItsViewportShrinks) {
    Fill(2);
    Drag({100, 200}, {100, 100});
    // Two items fill 200 of 300, leaving 50 on each side, and the drag has not moved them.
    EXPECT_EQ(AreaOf(content), (Rect{0, 50, 200, 200}));

    RectOf(viewport).SetSize(Axis::Y, 80);
    Step();
    EXPECT_THAT(Shown(), ElementsAre(0));
    // The window is now 80 high; moving 60 makes it cover 60 to 140, parts of both items.
    Drag({100, 70}, {100, 10});
    EXPECT_THAT(Shown(), ElementsAre(0, 1));
}

} // namespace
