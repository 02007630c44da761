/*
 * Composes frames from cameras and renderers and checks them in two ways: by the colour of a pixel
 * after presenting, and by the quads handed to the platform. The fixture's window is 200 by 100
 * and its camera has an orthographic size of 50, so one world unit is one pixel and the world's
 * origin lies at the window's centre. Most tests put sprites on that spot and ask which one shows.
 * Changes are made between compositions, since what is under test is often whether sorting and
 * culling notice them.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineTest.h"

using namespace Engine;
using Platform::Bitmap;
using Platform::Pixel;
using Platform::PixelRect;

namespace {

constexpr Pixel Black = 0xFF000000;
constexpr Pixel Red = 0xFFFF0000;
constexpr Pixel Blue = 0xFF0000FF;

TexturePtr Plain(Platform::PixelSize size, Pixel color) {
    return std::make_shared<Texture>(Bitmap(size, color));
}

class RenderTest : public Support::EngineTest {
protected:
    // Members are initialised before this body runs, so the camera already exists when the window
    // takes its size and has to follow it.
    RenderTest() { window.size = {200, 100}; }

    static SpriteRenderer& Show(Sprite sprite) { return Object::Create("Sprite").Add<SpriteRenderer>(sprite); }
    static SpriteRenderer& Show(Pixel color) { return Show(Sprite::FromTexture("", Plain({10, 10}, color))); }

    // Composes and presents a new frame at each call, so it sees the changes made since the last
    // one. Screen y counts upwards and bitmap rows downwards, hence 100 - y.
    Pixel ColorAt(Vector2 world) {
        window.Present(ComposeFrame().Frame());
        const Vector2 screen = camera.WorldToScreen(world);
        return window.Pixels().At(Math::FloorToInt(screen.x), Math::FloorToInt(100 - screen.y));
    }

    Camera& camera = Object::Create("Camera").Add<Camera>(50);
};

TEST_F(RenderTest, TheCameraMapsBetweenScreenAndWorld) {
    camera.Owner().SetPosition({1000, -40});
    camera.SetOrthographicSize(100);
    // The size is half the view's height: 200 high and, at the window's 2 to 1, 400 wide. The
    // corner is 1000 - 200 and -40 - 100.
    EXPECT_EQ(camera.View(), Rect(800, -140, 400, 200));
    // Half a pixel to a unit now: (1020 - 800) / 2 = 110 and (-30 + 140) / 2 = 55.
    EXPECT_EQ(camera.WorldToScreen({1020, -30}), Vector2(110, 55));
    EXPECT_EQ(camera.ScreenToWorld({0, 100}), Vector2(800, 60));
}

// Each change below gives the hidden sprite an advantage in the next stronger key, on top of the
// earlier changes, so the steps can't be reordered.
TEST_F(RenderTest, SortsByLayerThenOrderThenDepthThenAge) {
    SpriteRenderer& red = Show(Red);
    SpriteRenderer& blue = Show(Blue);
    red.SetEnabled(false);
    red.SetEnabled(true);
    // Switching red off and on doesn't make it the younger one: age counts from creation.
    EXPECT_EQ(ColorAt({}), Blue);
    red.Owner().SetPosition({0, 0, -1});
    EXPECT_EQ(ColorAt({}), Red);
    blue.SetSortingOrder(1);
    EXPECT_EQ(ColorAt({}), Blue);
    red.SetSortingLayer(1);
    EXPECT_EQ(ColorAt({}), Red);
    red.Owner().SetActive(false);
    EXPECT_EQ(ColorAt({}), Blue);
    blue.Owner().Destroy();
    RunFrame();
    EXPECT_EQ(ColorAt({}), Black);
}

TEST_F(RenderTest, KeepsTheOrderRightWhateverChangesFromOneFrameToTheNext) {
    // Many sprites on one spot, each of its own colour: the one drawn last shows.
    struct Stacked {
        SpriteRenderer* sprite;
        Pixel color;
        int layer = 0;
        float depth = 0;
        bool isShown = true;
    };
    std::vector<Stacked> stack;
    for (int i = 0; i < 48; ++i) {
        // The largest factor is 48, and 48 times 3 is 144, so no colour channel overflows into the
        // next. The colours stay distinct and none is the black background.
        const Pixel color = Black | static_cast<Pixel>(i + 1) * 0x010203u;
        stack.push_back({&Show(color), color});
    }
    // Works out the expected colour by a plain scan, independently of the renderer's sorting.
    // Depth is negated because the smaller one is nearer, and >= lets the later-made sprite win a
    // tie.
    const auto top = [&] {
        const Stacked* last = nullptr;
        for (const Stacked& entry : stack)
            if (entry.isShown &&
                (!last || std::pair(entry.layer, -entry.depth) >= std::pair(last->layer, -last->depth)))
                last = &entry;
        return last ? last->color : Black;
    };
    // A fixed seed and unsigned wrap-around give the same moves in each run, so a failing frame
    // can be repeated. The shift drops the low bits, which are the least random in such a
    // generator.
    std::uint32_t seed = 7;
    const auto next = [&](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE(frame);
        // A few move nearer or farther, now and then one changes layer or goes out of view and comes back, and every
        // tenth frame turns the whole stack about.
        for (int moves = 0; moves < 3; ++moves) {
            Stacked& entry = stack[next(48)];
            entry.depth = static_cast<float>(next(100)) - 50;
            if (next(6) == 0)
                entry.layer = static_cast<int>(next(3));
            if (next(8) == 0)
                entry.isShown = !entry.isShown;
        }
        // Negating the depths reverses the order within each layer at once, while equal depths
        // keep their order by age.
        if (frame % 10 == 9)
            for (Stacked& entry : stack)
                entry.depth = -entry.depth;
        for (const Stacked& entry : stack) {
            entry.sprite->SetSortingLayer(entry.layer);
            // At x = 500 a sprite lies far outside the view, which ends at 100, so it is culled
            // while still enabled.
            entry.sprite->Owner().SetPosition({entry.isShown ? 0.0f : 500.0f, 0, entry.depth});
        }
        EXPECT_EQ(ColorAt({}), top());
    }
}

TEST_F(RenderTest, DepthFromAnAncestorSortsAsTheRendererOwnDepthDoes) {
    Object& parent = Object::Create("Parent");
    SpriteRenderer& red = Show(Red);
    SpriteRenderer& blue = Show(Blue);
    red.Owner().SetParent(&parent);
    red.Owner().SetLocalPosition({0, 0, 1});
    EXPECT_EQ(ColorAt({}), Blue);
    parent.SetLocalPosition({0, 0, -2});
    // Red's depth is now -2 + 1 = -1, in front of blue at 0.
    EXPECT_EQ(ColorAt({}), Red);
    // Read between the moves: only the first move after a read is told.
    parent.SetLocalDepthScale(-1);
    parent.SetLocalDepthScale(3);
    // The first scale would put red at -2 - 1 = -3, in front; the second puts it at -2 + 3 = 1,
    // behind. Blue shows only if the later value counts.
    EXPECT_EQ(ColorAt({}), Blue);
    blue.Owner().SetLocalPosition({0, 0, -4});
    parent.SetLocalPosition({0, 0, -8});
    // Red is at -8 + 3 = -5 against blue's -4.
    EXPECT_EQ(ColorAt({}), Red);
    blue.SetSortingOrder(1);
    EXPECT_EQ(ColorAt({}), Blue);
    blue.SetSortingOrder(0);
    EXPECT_EQ(ColorAt({}), Red);
}

TEST_F(RenderTest, CullingKeepsUpWithMovesAndNewSprites) {
    Object& parent = Object::Create("Parent");
    SpriteRenderer& red = Show(Red);
    red.Owner().SetParent(&parent);
    // Only the parent moves. Going out of view and back in turn catches bounds that were kept from
    // an earlier frame.
    for (const float x : {500.0f, 0.0f, 300.0f, 0.0f, 120.0f}) {
        parent.SetPosition({x, 0});
        EXPECT_EQ(ColorAt({}), x == 0 ? Red : Black) << x;
    }
    // At x = 120 a sprite 10 wide starts at 115, outside the view. One 300 wide reaches from -30
    // to 270 and covers the origin, so the bounds must follow the sprite as well as the position.
    red.SetSprite(Sprite::FromTexture("", Plain({300, 10}, Red)));
    EXPECT_EQ(ColorAt({}), Red);
}

TEST_F(RenderTest, CullingKeepsUpWithRenderersThatComeAndGo) {
    SpriteRenderer& red = Show(Red);
    SpriteRenderer& blue = Show(Blue);
    blue.Owner().SetPosition({500, 0});
    EXPECT_EQ(ColorAt({}), Red);
    // Moved while it was off.
    blue.SetEnabled(false);
    blue.Owner().SetPosition({0, 0});
    EXPECT_EQ(ColorAt({}), Red);
    blue.SetEnabled(true);
    EXPECT_EQ(ColorAt({}), Blue);
    // The one that stays still follows its moves once the other has gone.
    red.Owner().Destroy();
    RunFrame();
    for (const float x : {500.0f, 0.0f}) {
        blue.Owner().SetPosition({x, 0});
        EXPECT_EQ(ColorAt({}), x == 0 ? Blue : Black) << x;
    }
}

// Bounds are in window pixels with y downwards, and the pivot lands on pixel (100, 50).
TEST_F(RenderTest, ATrimmedSpriteStandsOnItsPivotAndMirrorsAroundIt) {
    const TexturePtr page = Plain({16, 16}, Red);
    // The page is asked for again whenever it is drawn, so each call hands out a copy.
    // NOLINTNEXTLINE(performance-no-automatic-move)
    const Sprite::Version trimmed{[page] { return page; }, {2, 2, 10, 10}, {25, 20, 10, 10}};
    Object& object = Show(Sprite({.size = {40, 40}, .pivot = {10, 0}, .versions = {trimmed}})).Owner();
    // The trimmed part starts 25 - 10 = 15 right of the pivot and 20 above it. It therefore covers
    // x from 115 and rows from 50 - 30 = 20.
    EXPECT_EQ(ComposeFrame().Frame().quads.at(0).Bounds(), (PixelRect{115, 20, 10, 10}));
    object.SetLocalScale({-1, 1});
    // Mirrored, the offsets 15 to 25 become -25 to -15, so x starts at 75.
    EXPECT_EQ(ComposeFrame().Frame().quads.at(0).Bounds(), (PixelRect{75, 20, 10, 10}));
    object.SetLocalTilt({60, 180});
    // A tilt of 60 degrees halves the height, cos 60 being 0.5: 20 to 30 above the pivot becomes
    // 10 to 15, rows 35 to 40. The turn of 180 cancels the mirroring.
    EXPECT_EQ(ComposeFrame().Frame().quads.at(0).Bounds(), (PixelRect{115, 35, 10, 5}));
}

TEST_F(RenderTest, EachFrameStartsAfreshInTheRoomOfTheLast) {
    SpriteRenderer& red = Show(Red);
    camera.SetBackground({0, 0, 1, 1});
    camera.Owner().SetPosition({-20, 0});
    const Platform::Frame& full = ComposeFrame().Frame();
    ASSERT_EQ(full.quads.size(), 1);
    EXPECT_EQ(full.worldQuads, 1);
    EXPECT_EQ(full.background, Blue);
    // The address is kept to show that later frames reuse this storage, even after an empty one.
    const Platform::Quad* room = full.quads.data();

    red.SetEnabled(false);
    camera.Owner().Destroy();
    RunFrame();
    const Platform::Frame& empty = ComposeFrame().Frame();
    EXPECT_TRUE(empty.quads.empty());
    EXPECT_EQ(empty.worldQuads, 0);
    EXPECT_EQ(empty.background, Black);
    EXPECT_EQ(empty.worldOrigin, (Platform::PixelPoint{0, 100}));

    red.SetEnabled(true);
    EXPECT_EQ(ComposeFrame().Frame().quads.data(), room);
}

TEST_F(RenderTest, LoadsOnlyTheDensityThatIsSeen) {
    std::set<int> loaded;
    const auto version = [&](int density) {
        const TexturePtr page = Plain({10 * density, 10 * density}, Red);
        const auto load = [&loaded, density, page] {
            loaded.insert(density);
            return page; // NOLINT(performance-no-automatic-move): each load hands out a copy
        };
        return Sprite::Version{load, page->Pixels().Bounds(), {0, 0, 10, 10}};
    };
    Show(Sprite({.size = {10, 10}, .versions = {version(1), version(2)}}));
    const auto loadedAt = [&](float x, float orthographicSize) {
        camera.Owner().SetPosition({x, 0});
        camera.SetOrthographicSize(orthographicSize);
        ComposeFrame();
        // Emptying the set here makes each result cover its own frame alone.
        return std::exchange(loaded, {});
    };
    EXPECT_EQ(loadedAt(900, 50), std::set<int>());
    EXPECT_EQ(loadedAt(0, 50), std::set{1});
    // 100 pixels over 60 units is about 1.67 pixels to a unit, more than density 1 offers. At size
    // 5 it is 10, beyond both versions, and the denser one has to do.
    EXPECT_EQ(loadedAt(0, 30), std::set{2});
    EXPECT_EQ(loadedAt(0, 5), std::set{2});
}

TEST_F(RenderTest, GreyscaleLeavesOtherUsersOfTheSpriteAlone) {
    SpriteRenderer& grey = Show(Red);
    grey.SetGreyscale(true);
    // Both sprites share one texture, so the grey must not be written into it.
    Show(grey.GetSprite()).Owner().SetPosition({20, 0});
    EXPECT_EQ(ColorAt({}), 0xFF4C4C4C);
    EXPECT_EQ(ColorAt({20, 0}), Red);
}

TEST_F(RenderTest, AMeshLaysItsTextureOnADiamond) {
    Bitmap cells({2, 2}, Blue);
    cells.At(0, 1) = Red;
    const auto texture = std::make_shared<Texture>(std::move(cells), Platform::Filter::Nearest);
    // Three corners define the face and the fourth follows from them: (40, 20) + (-40, 20) = (0,
    // 40). The test points (0, 10) and (0, 30) are the centres of the cells at the bottom and the
    // top corner.
    Object::Create("Grid").Add<MeshRenderer>().SetFaces({{texture, {{40, 20}, {-40, 20}, {}}}});
    EXPECT_EQ(ColorAt({0, 10}), Red);
    EXPECT_EQ(ColorAt({0, 30}), Blue);
    EXPECT_EQ(ColorAt({30, 5}), Black);
}

TEST_F(RenderTest, ATrailStaysBehindItsObjectAndFades) {
    Object& comet = Object::Create("Comet");
    comet.Add<TrailRenderer>(Color{1, 0, 0, 1}, 8, 0.5f);
    // This frame records the trail at the origin before the object jumps out of view; what shows
    // at x = 20 is then the trail alone.
    RunFrame();
    comet.SetPosition({400, 0});
    RunFrame();
    EXPECT_EQ(ColorAt({20, 0}), Red);
    RunFrame(0.3);
    RunFrame(0.3);
    EXPECT_EQ(ColorAt({20, 0}), Black);
}

TEST(DrawList, SlicingKeepsTheBorderUntilItNoLongerFits) {
    const TexturePtr page = Plain({30, 30}, Red);
    const Sprite panel({.size = {30, 30},
                        .border = {.left = 10, .right = 10, .top = 12, .bottom = 4},
                        // The page is asked for again whenever it is drawn, so each call hands out a copy.
                        // NOLINTNEXTLINE(performance-no-automatic-move)
                        .versions = {{[page] { return page; }, {0, 0, 30, 30}, {0, 0, 30, 30}}}});
    // The transform turns upward y into window rows, 100 - y. The quads are returned as a copy,
    // because the list ends with the call.
    const auto slices = [&](const Rect& target) {
        DrawList list({200, 100});
        list.AddSliced(panel, target, {Affine::From({0, 100}, 0, {1, -1}), {0, 0, 200, 100}});
        return list.Frame().quads;
    };

    const auto wide = slices({0, 0, 200, 100});
    ASSERT_EQ(wide.size(), 9);
    EXPECT_EQ(wide.back().source, (PixelRect{20, 0, 10, 12}));
    EXPECT_EQ(wide.back().Bounds(), (PixelRect{190, 0, 10, 12}));

    const auto narrow = slices({0, 0, 10, 100});
    // Borders of 10 + 10 don't fit a width of 10, so all of them shrink by half, the top from 12
    // to 6 as well. No middle column is left: 2 columns by 3 rows.
    ASSERT_EQ(narrow.size(), 6);
    EXPECT_EQ(narrow.back().Bounds(), (PixelRect{5, 0, 5, 6}));
}

} // namespace
