/*
 * Checks a canvas that redraws only what changed between frames, mostly by comparing its pixels
 * with those of a new canvas that draws the same frame from nothing. Tests build a frame as a list
 * of quads, then move, tint, reorder or replace them between draws, so that stamps and the picture
 * of the ground kept from earlier frames have to be reused or dropped rightly. Since equal pixels
 * cannot tell whether anything was kept, some tests also read the bytes of stamps, the count of
 * ground quads or the redrawn areas. The last tests let a texture's decoding throw and draw on
 * afterwards.
 */
#include "platform/canvas/SoftwareCanvas.h"

#include <gmock/gmock.h>

#include <random>

using namespace Platform;

namespace {

constexpr Pixel Black = 0xFF000000;
constexpr Pixel Red = 0xFFFF0000;
constexpr Pixel Blue = 0xFF0000FF;
constexpr Pixel White = 0xFFFFFFFF;
constexpr PixelSize WindowSize{200, 150};

// Fills row by row from the top left. The list must not hold more pixels than the size has, as the
// copy checks no bounds.
Bitmap Picture(PixelSize size, std::vector<Pixel> pixels) {
    Bitmap bitmap(size);
    std::ranges::copy(pixels, bitmap.Pixels().begin());
    return bitmap;
}

// Shows the whole texture, or the plain tint when there is none, clipped to the window. A negative
// size mirrors, with the quad reaching back from the corner. The quad keeps only the texture's
// address, so the texture has to outlive each frame that it is in.
Quad Place(const Texture* texture, Vector2 corner, Vector2 size, Pixel tint = White, float degrees = 0) {
    return {texture, texture ? texture->Pixels().Bounds() : PixelRect(), Affine::From(corner, degrees, size), tint,
            PixelRect::Of(WindowSize)};
}

// Uses a canvas without any history, so nothing kept from earlier frames can affect the result;
// this is what the other tests compare with.
Bitmap Drawn(const Frame& frame) {
    SoftwareCanvas canvas;
    canvas.Draw(frame);
    return canvas.Pixels();
}

// Gives the largest distance in any one channel, alpha included: 0xFF80007F and 0xFF7E0080 differ
// by 2.
int Difference(Pixel a, Pixel b) {
    int most = 0;
    for (const int shift : {0, 8, 16, 24})
        most = std::max(most, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
    return most;
}

MATCHER_P(IsNear, pixel, fmt::format("is about {:08X}", pixel)) {
    *result_listener << fmt::format("which is {:08X}", arg);
    return Difference(arg, pixel) <= 2;
}

TEST(SoftwareCanvas, MirrorsAndClips) {
    const Texture texture(Picture({2, 2}, {Red, Blue, White, White}));
    // The quad covers columns 20 and 21 and rows 0 and 1; the clip leaves only the pixel at 21, 0,
    // which is the texture's blue one.
    Quad clipped = Place(&texture, {20, 0}, {2, 2});
    clipped.clip = {21, 0, 5, 1};
    // From the corner 2, 2 the negative size reaches back to 0, 0 and mirrors both ways, so the
    // four pixels come out in reverse order.
    const Bitmap pixels = Drawn({WindowSize, Black, {Place(&texture, {2, 2}, {-2, -2}), clipped}});
    EXPECT_EQ(pixels.Crop({0, 0, 2, 2}), Picture({2, 2}, {White, White, Blue, Red}));
    EXPECT_EQ(pixels.Crop({20, 0, 2, 2}), Picture({2, 2}, {Black, Blue, Black, Black}));
}

TEST(SoftwareCanvas, TintsWhatIsDrawnButNotWhatShowsThrough) {
    const Texture white(Bitmap({16, 16}, White));
    // Half of red over solid blue leaves half of each, about 0x80 and 0x7F, with alpha still full.
    // A white texture and no texture at all must agree on this, straight or turned.
    const Pixel halfRed = ToPixel({1, 0, 0, 0.5f});
    for (const Texture* texture : {&white, static_cast<const Texture*>(nullptr)})
        for (const float degrees : {0.0f, 10.0f})
            EXPECT_THAT(Drawn({WindowSize, Blue, {Place(texture, {10, 10}, {40, 40}, halfRed, degrees)}}).At(25, 30),
                        IsNear(0xFF80007F))
                << degrees;
}

TEST(SoftwareCanvas, ScalingShowsNothingOfAtlasNeighbours) {
    Bitmap page({48, 48}, Red);
    for (int y = 16; y < 32; ++y)
        std::fill_n(&page.At(16, y), 16, Blue);
    const Texture texture(std::move(page));
    for (const int side : {3, 11, 50, 5000}) {
        Quad quad = Place(&texture, {}, PixelSize{side, side}.ToVector());
        // Narrows the quad from the whole page to its blue cell. All around the cell is red, so a
        // single sample taken across the edge would break the exact comparison.
        quad.source = {16, 16, 16, 16};
        // At side 5000 the quad goes far beyond the window, so only the part within the clip can
        // be compared.
        const PixelRect shown = quad.Bounds().Intersection(quad.clip);
        EXPECT_EQ(Drawn({WindowSize, Black, {quad}}).Crop(shown), Bitmap(shown.Size(), Blue)) << side;
    }
}

TEST(SoftwareCanvas, ShrinkingAveragesFineDetailAway) {
    Bitmap stripes({96, 96}, Black);
    // Every other row is white, so the mean is a middle grey. The red background would show if the
    // shrunk picture let anything through.
    for (int y = 0; y < 96; y += 2)
        std::fill_n(&stripes.At(0, y), 96, White);
    const Texture texture(std::move(stripes));
    // At 48 each row covers one white and one black row. At 32 it covers three, whose even mean
    // would be 0xAA or 0x55, so the expected grey rules out simply averaging those three.
    for (const int side : {48, 32, 13}) {
        const Bitmap pixels = Drawn({WindowSize, Red, {Place(&texture, {}, PixelSize{side, side}.ToVector())}});
        EXPECT_THAT(pixels.Crop({0, 0, side, side}).Pixels(), testing::Each(IsNear(0xFF808080))) << side;
    }
}

TEST(SoftwareCanvas, TilesMeetWithoutGapsOrOverlapsAtAnyScale) {
    // Half see-through, so each mistake shows: over black one layer gives 0x80, a gap would stay 0
    // and an overlap would come to about 0xC0.
    const Texture tile(Bitmap({10, 10}, 0x80808080));
    for (const float side : {3.3f, 7.5f, 10.01f, 23.7f}) {
        Frame frame{WindowSize, Black, {}};
        // Starts left of the window and goes on until a tile would start at 207.5 or later, so the
        // last one reaches past the right edge at 200.
        for (float i = 0; i * side < 210; ++i)
            frame.quads.push_back(Place(&tile, {i * side - 2.5f, 0}, {side, 150}));
        EXPECT_EQ(Drawn(frame), Bitmap(WindowSize, 0xFF808080)) << side;
    }
}

TEST(SoftwareCanvas, RedrawsOnlyAroundWhatChanged) {
    Frame frame{WindowSize, Black, {Place(nullptr, {}, {200, 150}, Blue), Place(nullptr, {5, 5}, {8, 8}, Red)}};
    SoftwareCanvas canvas;
    canvas.Draw(frame);
    EXPECT_TRUE(canvas.Draw(frame).empty());
    // The corner goes from 5 to 5.2, which still rounds to the same pixel, so nothing needs
    // drawing.
    frame.quads[1].placement.origin.x += 0.2f;
    EXPECT_TRUE(canvas.Draw(frame).empty());
    frame.quads[1].placement.origin.x += 3;
    // The quad was over columns 5 to 12 and is now over 8 to 15, yet the area reported is larger:
    // what is redrawn is coarser than what changed.
    EXPECT_THAT(canvas.Draw(frame), testing::ElementsAre(PixelRect{0, 0, 24, 24}));
}

TEST(SoftwareCanvas, LeadingQuadsThatChangeAndChangeBackAreDrawnEachTime) {
    Frame frame{WindowSize, Black, {Place(nullptr, {}, {40, 40}, Red), Place(nullptr, {60, 0}, {8, 8}, White)}};
    SoftwareCanvas canvas;
    // Each colour comes at least twice in a row, so the canvas meets the leading quad both
    // unchanged and changed, and then back in a colour that it has shown before.
    for (const Pixel first : {Red, Red, Blue, Blue, Red, Red}) {
        frame.quads[0].tint = first;
        canvas.Draw(frame);
        ASSERT_EQ(canvas.Pixels().At(20, 20), first);
    }
}

TEST(SoftwareCanvas, KeepsNoStampsOfAQuadThatGrowsUnlessItsSizesComeBack) {
    Bitmap pixels({24, 20});
    for (int i = 0; Pixel & pixel : pixels.Pixels())
        pixel = ToPixel(Color::FromRgb(static_cast<std::uint32_t>(i * 0x10305), i % 3 / 2.0f)), ++i;
    const Texture texture(std::move(pixels));
    // Run once with all quads counted as the world's and once with none, as the stamps must be
    // kept alike in both.
    for (const bool isWorld : {true, false}) {
        // Two puffs of their own sprites that grow over each other, and now and then a car in front of them, so that
        // they move up and down the frame's list.
        Frame frame{WindowSize, Black, {}};
        // Builds the frame for one step. The red square, on every third step, comes first in the
        // list and so shifts the places of both puffs.
        const auto grown = [&](int step) {
            frame.quads.clear();
            if (step % 3 == 0)
                frame.quads.push_back(Place(nullptr, {0, 0}, {12, 12}, Red));
            for (const int puff : {0, 1}) {
                // Sides run from 10 to 39 and start over; the second puff is seven steps ahead, so
                // step 0 gives 10 and 17, and step 25 gives 35 and 12.
                const float side = static_cast<float>(10 + (step + puff * 7) % 30);
                Quad& quad =
                    frame.quads.emplace_back(Place(&texture, {30.0f + puff * 15, 20}, {side, side * 0.8f}, 0xC0FFFFFF));
                // Each puff shows its own half of the texture, so that equal sizes of the two
                // still need different stamps.
                quad.source = {puff * 12, 0, 12, 20};
            }
            frame.worldQuads = isWorld ? frame.quads.size() : 0;
        };
        SoftwareCanvas canvas;
        std::vector<std::size_t> kept;
        // In the first round each size is met once: only the first frame's stamps, met for the first time, stay.
        for (int round = 0; round < 3; ++round) {
            // Thirty steps are one full cycle, for the sizes and for the red square, so every
            // round draws the same frames.
            for (int step = 0; step < 30; ++step) {
                // The comma makes the new step's quads first and then hands over the frame that
                // holds them.
                canvas.Draw((grown(step), frame));
                ASSERT_EQ(canvas.Pixels(), Drawn(frame)) << isWorld << ", round " << round << ", step " << step;
            }
            kept.push_back(canvas.StampBytes());
        }
        EXPECT_LT(kept[0], kept[1] / 10) << isWorld;
        EXPECT_EQ(kept[1], kept[2]) << isWorld << ": the second round keeps what comes back, the third uses it";
    }
}

TEST(SoftwareCanvas, KeepsTheStampsThatAFrameNeedsBeyondTheBudgetButNotWhileAZoomFollows) {
    const Texture texture(Bitmap({24, 20}, 0x80402010));
    // Some 15 MiB of stamps, each in use.
    Frame frame{WindowSize, Black, {}};
    // Widths 100 to 219 at height 200 make 120 different sizes, so no two quads can share a stamp.
    // Together they have 3,828,000 pixels of four bytes, about 14.6 MiB.
    for (int i = 0; i < 120; ++i)
        frame.quads.push_back(Place(&texture, {}, {100.0f + static_cast<float>(i), 200}));
    SoftwareCanvas canvas;
    canvas.Draw(frame);
    const std::size_t needed = canvas.StampBytes();
    EXPECT_GT(needed, std::size_t{14} << 20);
    // Drawn again, through another alpha, which the stamps leave out.
    for (Quad& quad : frame.quads)
        quad.tint = 0xC0FFFFFF;
    canvas.Draw(frame);
    // The same number of bytes shows that no stamps were added for the new tint and none of those
    // in use were dropped.
    EXPECT_EQ(canvas.StampBytes(), needed);

    // A frame after it in which much of the window grows, as in a zoom.
    for (int i = 0; Quad & quad : frame.quads)
        quad = Place(&texture, {}, {120.0f + static_cast<float>(i++), 220});
    // The forty left are 120 to 159 wide and 220 high, some 4.7 MiB if all were kept. The limit
    // below therefore leaves little room for the old stamps, which no quad uses any more.
    frame.quads.resize(40);
    canvas.Draw(frame);
    EXPECT_LE(canvas.StampBytes(), std::size_t{6} << 20);
}

TEST(SoftwareCanvas, RedrawingInPartsGivesTheSamePictureAsDrawingAfresh) {
    // A fixed seed repeats the same steps on every run, so the step named in a failure can be
    // reached again.
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    // Gives tenths from -limit to just under limit: around(3) lies between -3.0 and 2.9. The
    // fractions put quads between whole pixels.
    const auto around = [&](int limit) { return static_cast<float>(below(limit * 20) - limit * 10) / 10; };
    const auto newTexture = [&] {
        // Clear, translucent and solid stretches, as sprites have.
        Bitmap bitmap({24, 20});
        const bool isOpaque = below(3) == 0;
        for (int i = 0; Pixel & pixel : bitmap.Pixels()) {
            // Alpha changes every seven pixels, from 0 to a half to 1 and over again, unless the
            // whole texture is opaque.
            const float alpha = isOpaque ? 1 : static_cast<float>(i++ / 7 % 3) / 2;
            pixel = ToPixel(Color::FromRgb(static_cast<std::uint32_t>(below(1 << 24)), alpha));
        }
        return Texture(std::move(bitmap));
    };
    // Being optional, a texture can be replaced where it stands. Quads keep their address while
    // the pixels behind it change, and the canvas has to notice.
    std::array<std::optional<Texture>, 4> textures{newTexture(), newTexture(), newTexture(), newTexture()};
    const auto newQuad = [&] {
        // About one quad in five is a plain colour, and one in five is turned; negative sizes
        // mirror.
        Quad quad = Place(below(5) ? &*textures[random() % 4] : nullptr, {100 + around(120), 75 + around(90)},
                          {around(120), around(120)}, below(2) ? White : 0x80604020, below(5) ? 0 : around(180));
        if (below(4) == 0)
            quad.clip = {below(100), below(75), 100, 75};
        return quad;
    };

    Frame frame{WindowSize, Black, {}};
    std::generate_n(std::back_inserter(frame.quads), 24, newQuad);
    SoftwareCanvas canvas;
    for (int step = 0; step < 400; ++step) {
        Quad& quad = frame.quads[random() % frame.quads.size()];
        switch (below(7)) {
        case 0: quad = newQuad(); break;
        case 1: quad.placement.origin += Vector2(around(3), around(3)); break;
        // Changes only the order of drawing; when the last quad itself is picked, nothing changes.
        case 2: std::swap(quad, frame.quads.back()); break;
        // White becomes 0x80808080, half see-through; any other tint stays as it is.
        case 3: quad.tint ^= quad.tint == White ? 0x7F7F7F7F : 0; break;
        case 4: textures[random() % 4].emplace(newTexture()); break;
        // Mirrors the quad in place: the origin moves along the old axis, which is then reversed.
        // From 10 with an axis of 30 it goes to 40 with -30, and covers 10 to 40 as before.
        case 5: quad.placement.origin += std::exchange(quad.placement.xAxis, -quad.placement.xAxis); break;
        // One time in eight the window gets another width, from 150 to 199, while the quads keep
        // their clips.
        default: frame.size.width = below(8) ? frame.size.width : 150 + below(50);
        }
        canvas.Draw(frame);
        const Bitmap fresh = Drawn(frame);
        ASSERT_EQ(canvas.Pixels(), fresh) << "at step " << step;
    }
}

TEST(SoftwareCanvas, APictureOfTheGroundThatIsKeptGivesTheSamePictureAsDrawingAfresh) {
    std::mt19937 random(2);
    const auto around = [&](int limit) {
        return static_cast<float>(static_cast<int>(random() % 200) - 100) * limit / 100;
    };
    Bitmap pixels({24, 20});
    for (int i = 0; Pixel & pixel : pixels.Pixels())
        pixel = ToPixel(Color::FromRgb(static_cast<std::uint32_t>(random() % (1 << 24)), i++ % 3 / 2.0f));
    std::optional<Texture> texture(std::move(pixels));
    const auto newQuad = [&] {
        return Place(random() % 4 ? &*texture : nullptr, {100 + around(100), 75 + around(75)}, {around(80), around(80)},
                     random() % 2 ? White : 0x80604020, random() % 5 ? 0 : around(180));
    };
    Frame frame{WindowSize, Black, {}};
    std::generate_n(std::back_inserter(frame.quads), 40, newQuad);
    // All of them count as the world's, the ten that move included, so the canvas has to find out
    // by itself which ones stand still.
    frame.worldQuads = frame.quads.size();

    SoftwareCanvas canvas;
    std::size_t mostKept = 0;
    for (int step = 0; step < 150; ++step) {
        // The last ten move on every frame; now and then, one of the ground's moves or its texture changes.
        for (std::size_t mover = 30; mover < 40; ++mover)
            frame.quads[mover].placement.origin += Vector2(around(4), around(4));
        // Happens at steps 39, 79 and 119, with quiet frames between them in which a new picture
        // can form.
        if (step % 40 == 39)
            frame.quads[random() % 30].placement.origin.x += 5;
        if (step == 100) {
            // Copied out first, because emplace destroys the old texture before it builds the new
            // one. Address and pixels stay the same, though the texture is another object.
            Bitmap same = texture->Pixels();
            texture.emplace(std::move(same));
        }
        canvas.Draw(frame);
        mostKept = std::max(mostKept, canvas.GroundQuads());
        ASSERT_EQ(canvas.Pixels(), Drawn(frame)) << "at step " << step;
    }
    // Without this the test would also pass if the canvas never kept a picture and drew everything
    // each time.
    EXPECT_GE(mostKept, 16);
}

TEST(SoftwareCanvas, ThePictureOfTheGroundMovesWithTheViewAndStillGivesTheSamePicture) {
    Bitmap pixels({10, 10});
    for (int i = 0; Pixel & pixel : pixels.Pixels())
        pixel = ToPixel(Color::FromRgb(static_cast<std::uint32_t>(i * 0x10305), i % 3 / 2.0f)), ++i;
    const Texture texture(std::move(pixels));
    // Overlapping tiles, some mirrored, over more ground than the window shows, as the view culls it.
    std::vector<Quad> tiles;
    // The grid reaches well beyond the window on every side, so that moves bring in tiles which
    // were not drawn before.
    for (int y = -10; y < 20; ++y)
        for (int x = -10; x < 20; ++x)
            tiles.push_back(Place(&texture, {x * 20.3f + 10.3f, y * 18.0f + 0.4f}, {x % 3 ? 25.0f : -25.0f, 22}));
    // A plain colour and a turned quad on top move on every frame.
    std::array<Quad, 2> movers{Place(nullptr, {50, 40}, {30, 20}, 0x80400000),
                               Place(&texture, {90, 60}, {30, 30}, White, 30)};
    float step = 3;
    Frame frame{WindowSize, Black, {}, {}};
    // Moves the whole world and builds the frame anew. The world's origin moves by whole pixels,
    // also when the tiles themselves move by a fraction.
    const auto nextFrame = [&](Vector2 by) {
        frame.worldOrigin.x += Math::RoundToInt(by.x);
        frame.worldOrigin.y += Math::RoundToInt(by.y);
        frame.quads.clear();
        for (Quad& tile : tiles)
            if (tile.placement.origin += by; !tile.Bounds().Intersection(tile.clip).IsEmpty())
                frame.quads.push_back(tile);
        for (Quad& mover : movers)
            frame.quads.push_back(mover), mover.placement.origin.x += step;
        frame.worldQuads = frame.quads.size();
        step = -step;
    };

    SoftwareCanvas canvas;
    // Frames with the view at rest, enough of them for the canvas to take up a picture of the
    // ground.
    for (int i = 0; i < 10; ++i)
        canvas.Draw((nextFrame({}), frame));
    // All tiles in view are in the picture; the two movers on top of them must not be.
    ASSERT_EQ(canvas.GroundQuads(), frame.quads.size() - movers.size());
    struct Move {
        Vector2 by;
        bool isKept;
    };
    // Moves by whole pixels can shift the kept picture. Half a pixel changes how every tile falls
    // on the grid, and 250 is wider than the window, so neither leaves anything to shift.
    for (const auto& [by, isKept] : std::initializer_list<Move>{{{3, 0}, true},
                                                                {{0, -5}, true},
                                                                {{-7, 4}, true},
                                                                {{16, 17}, true},
                                                                {{41, -38}, true},
                                                                {{0.5f, 0}, false},
                                                                {{-250, 0}, false},
                                                                {{250, 0}, false}}) {
        nextFrame(by);
        canvas.Draw(frame);
        // A picture that is made afresh needs several frames alike first; a leap by the whole window is no move.
        EXPECT_EQ(canvas.GroundQuads() > 0, isKept) << by.x << ", " << by.y;
        ASSERT_EQ(canvas.Pixels(), Drawn(frame)) << by.x << ", " << by.y;
    }
}

TEST(SoftwareCanvas, AWorldThatMovesUnderTheScreenGivesTheSamePictureAsDrawingAfresh) {
    std::mt19937 random(3);
    const auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    Bitmap pixels({12, 16});
    for (int i = 0; Pixel & pixel : pixels.Pixels())
        pixel = ToPixel(Color::FromRgb(static_cast<std::uint32_t>(i * 0x30507), i % 4 / 3.0f)), ++i;
    const Texture texture(std::move(pixels));

    // In the world's coordinates: ground, then houses and cars in their order from back to front, so that a car passes
    // under some houses and over others.
    std::vector<Quad> ground;
    for (int y = -2; y < 12; ++y)
        for (int x = -2; x < 12; ++x)
            ground.push_back(Place(&texture, {x * 20.0f, y * 15.0f}, {x % 2 ? 22.0f : -22.0f, 17}));
    // The quad is in the world's coordinates, and the speed is added to it after each frame.
    struct Thing {
        Quad quad;
        Vector2 speed;
    };
    std::vector<Thing> things;
    for (int i = 0; i < 30; ++i) {
        // Every third thing is a car. Of these, the ones with an odd number are plain colours and
        // the others show the texture; houses have no speed.
        const bool isCar = i % 3 == 0;
        const Vector2 corner(static_cast<float>(below(220) - 10), static_cast<float>(below(170) - 10));
        things.push_back(
            {Place(isCar && i % 2 ? nullptr : &texture, corner, isCar ? Vector2(9, 6) : Vector2(24, 32),
                   isCar ? 0xC0206080 : White),
             isCar ? Vector2(static_cast<float>(below(5) - 2), static_cast<float>(below(3) - 1)) : Vector2()});
    }
    // Seen through a window of its own, and turned, both of which a move of the view changes.
    Quad framed = Place(&texture, {60, 40}, {30, 30});
    // The clip is in the window's coordinates and is not moved with the view, so the picture
    // slides behind a fixed opening.
    framed.clip = {70, 50, 40, 30};
    const Quad turned = Place(&texture, {120, 90}, {20, 20}, White, 25);
    // The screen's: a bar, a see-through panel and a button that pulses.
    Quad button = Place(&texture, {150, 110}, {30, 30});
    const std::array screen{Place(nullptr, {0, 0}, {200, 12}, 0xFF203040),
                            Place(nullptr, {10, 100}, {60, 40}, 0x80102030)};

    Frame frame{WindowSize, Black, {}};
    Vector2 view;
    // Takes a copy, so the view's offset never gets into the world's own quads. What shows nothing
    // within its clip is left out, which changes the length of the list from frame to frame.
    const auto place = [&](Quad quad) {
        quad.placement.origin += view;
        if (!quad.Bounds().Intersection(quad.clip).IsEmpty())
            frame.quads.push_back(quad);
    };
    SoftwareCanvas canvas;
    std::size_t mostKept = 0;
    for (int step = 0; step < 120; ++step) {
        // Dragged back and forth by whole pixels, now and then by less than one or by more than the window; it stands
        // still for a while, so that the ground's picture is kept.
        const int leap = step % 40;
        const bool isStill = step >= 20 && step < 30;
        // The half pixel at step 17 leaves the view between pixels until step 57 adds another
        // half. Steps 33 and 34 leap 230 out and back, more than the window's 200.
        view += isStill      ? Vector2()
                : leap == 17 ? Vector2(0.5f, 0)
                : leap == 33 ? Vector2(-230, 0)
                : leap == 34 ? Vector2(230, 0)
                : step < 60  ? Vector2(3, -2)
                             : Vector2(-5, 1);
        frame.worldOrigin = {Math::RoundToInt(view.x), Math::RoundToInt(view.y)};
        frame.quads.clear();
        for (const Quad& tile : ground)
            place(tile);
        for (Thing& thing : things)
            place(thing.quad), thing.quad.placement.origin += thing.speed;
        place(framed);
        place(turned);
        // Counted before the screen's quads are added: those stay where they are while the world
        // moves under them.
        frame.worldQuads = frame.quads.size();
        for (const Quad& quad : screen)
            frame.quads.push_back(quad);
        // The tint changes every two frames, so something on the screen also changes while the
        // view stands still.
        button.tint = step % 4 < 2 ? White : 0xC0C0C0C0;
        frame.quads.push_back(button);
        // A house changes while the view moves.
        if (step == 45)
            things[1].quad.tint = 0xFF808080;

        canvas.Draw(frame);
        mostKept = std::max(mostKept, canvas.GroundQuads());
        ASSERT_EQ(canvas.Pixels(), Drawn(frame)) << "at step " << step;
    }
    // There are 14 by 14 tiles, so at least 98 must have been in the kept picture at some time.
    EXPECT_GE(mostKept, ground.size() / 2);
}

} // namespace

TEST(PixelRect, NearestTakesEachEdgeToTheNearestBoundaryAndFarOnesToTheLimit) {
    constexpr int Limit = 1 << 24;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Edges are rounded, not sizes: -1.5 goes up to -1 and the right edge at -0.5 to 0, while
    // -0.49 and 0.51 give 0 and 1.
    EXPECT_EQ(PixelRect::Nearest({-1.5f, -0.49f, 1, 1}), (PixelRect{-1, 0, 1, 1}));
    // The top at 7.75 and the bottom at 8.25 both go to 8, so the height becomes 0.
    EXPECT_EQ(PixelRect::Nearest({-3.25f, 7.75f, 2, 0.5f}), (PixelRect{-3, 8, 2, 0}));
    // The bottom edge is minus infinity plus infinity, which is no number and counts as 0; from
    // the top at -Limit that leaves a height of Limit.
    EXPECT_EQ(PixelRect::Nearest({-1e30f, -infinity, 2e30f, infinity}), (PixelRect{-Limit, -Limit, 2 * Limit, Limit}));
    // An edge that is no number becomes 0. The bottom is one, so the height is 0 - 4 = -4: sizes
    // can come out negative.
    EXPECT_EQ(PixelRect::Nearest({nan, 4, 1, nan}), (PixelRect{0, 4, 0, -4}));
}

TEST(SoftwareCanvas, DrawsIntoPixelsOfAnothersAsIntoItsOwn) {
    // Such as a window's: rows wider than the picture, and whatever they held before.
    constexpr int Stride = WindowSize.width + 7;
    // No colour of the scene, so a pixel at the end of a row that was written by mistake can be
    // told.
    constexpr Pixel Unwritten = 0x12345678;
    std::vector<Pixel> window(static_cast<std::size_t>(Stride * WindowSize.height), Unwritten);
    std::vector<Pixel> other = window;
    // Takes the picture out of the wider rows and checks on the way that the seven pixels after
    // each row were left alone.
    const auto shown = [&](const std::vector<Pixel>& pixels) {
        Bitmap picture(WindowSize);
        for (int y = 0; y < WindowSize.height; ++y) {
            const auto row = pixels.begin() + y * Stride;
            std::copy_n(row, WindowSize.width, &picture.At(0, y));
            EXPECT_TRUE(std::all_of(row + WindowSize.width, row + Stride, [](Pixel p) { return p == Unwritten; }));
        }
        return picture;
    };

    const Texture texture(Picture({2, 2}, {Red, Blue, White, 0x80000080}));
    Frame frame{WindowSize, Black, {Place(&texture, {20, 10}, {40, 30}), Place(nullptr, {}, {200, 12}, 0x80203040)}};
    frame.worldQuads = 1;
    frame.quads.push_back(Place(&texture, {150, 100}, {20, 20}));
    SoftwareCanvas canvas;
    enum class Into { Window, LostWindow, Other, Own };
    // Goes from one target to another and back, so that a target returns holding an older frame
    // than the last one drawn, or one that the canvas has never drawn into.
    for (int step = 0; const Into into : {Into::Window, Into::Window, Into::Other, Into::Other, Into::Window,
                                          Into::LostWindow, Into::Own, Into::Window}) {
        // Something moves in every frame, so a target that missed one is out of date when its turn
        // comes again.
        frame.quads.back().placement.origin.x -= 3;
        if (into == Into::Own) {
            canvas.Draw(frame);
            ASSERT_EQ(canvas.Pixels(), Drawn(frame)) << "at step " << step++;
            continue;
        }
        std::vector<Pixel>& pixels = into == Into::Other ? other : window;
        // Paints over the picture, as if its contents had been lost. The last argument of the draw
        // below tells the canvas not to build on them.
        for (int y = 0; y < WindowSize.height && into == Into::LostWindow; ++y)
            std::fill_n(pixels.begin() + y * Stride, WindowSize.width, Red);
        canvas.Draw(frame, PixelView(pixels.data(), WindowSize, Stride), into == Into::LostWindow);
        ASSERT_EQ(shown(pixels), Drawn(frame)) << "at step " << step++;
    }
}

namespace {

/// Fails the first time it is asked, as a decoding that runs out of memory would; after that the band is held, clear.
class FailingOnce final : public BandSource {
public:
    // Writes no pixels even when it succeeds, which leaves the band clear.
    bool Decode(const std::vector<bool>&, Bitmap&) override {
        if (!std::exchange(_hasFailed, true))
            throw std::bad_alloc();
        return true;
    }

private:
    bool _hasFailed = false;
};

} // namespace

TEST(StampCache, AStampMadeApartCountsForNothingOfWhatTheFrameNeedsKept) {
    const Texture texture(Bitmap({8, 8}, 0xFFFF0000));
    const auto stretched = [&](PixelSize size) {
        return Quad{&texture, {0, 0, 8, 8}, Affine::From({}, 0, size.ToVector()), 0xFFFFFFFF, {}};
    };
    StampCache stamps;
    // Some 16 MiB, all of which the first frame needs.
    for (int i = 0; i < 4; ++i) {
        // Each is one pixel wider than the last, so four separate stamps of about four million
        // bytes are made.
        const PixelSize size{1000 + i, 1000};
        stamps.Make(stretched(size), size, false);
    }
    // Ends the first frame. All four stamps were needed in it, so they stay although they are more
    // than the cache otherwise keeps.
    stamps.Trim();
    ASSERT_GT(stamps.Bytes(), std::size_t{15} << 20);

    // A zoom follows, with a quad that grows drawn from a stamp of its own in two parts; the next frame needs none of
    // those kept.
    const PixelSize grown{2500, 1000};
    // Its ten million bytes must not count towards what may stay: if they did, the old stamps
    // could remain along with it.
    const StampCache::Stamp& passing = stamps.Make(stretched(grown), grown, true);
    ASSERT_TRUE(stamps.IsPassing(passing));
    stamps.Use(passing);
    stamps.Trim();
    EXPECT_LE(stamps.Bytes(), std::size_t{6} << 20);
}

TEST(StampCache, AStampWhosePaintingThrowsIsNotKept) {
    const Texture texture(std::make_unique<PixelBands>(PixelSize{8, 8}, std::make_unique<FailingOnce>()));
    const Quad quad{&texture, {0, 0, 8, 8}, Affine::From({}, 0, {20, 10}), 0xFFFFFFFF, {}};
    StampCache stamps;
    EXPECT_THROW(stamps.Make(quad, {20, 10}, false), std::bad_alloc);
    // Nothing half made may be found under this size, or a later frame would draw from it.
    EXPECT_EQ(stamps.Find(quad, {20, 10}), nullptr);
    EXPECT_EQ(stamps.Bytes(), 0u);
    // The source fails only once, so the same call now succeeds and gives a stamp of the full
    // size.
    EXPECT_EQ(stamps.Make(quad, {20, 10}, false).pixels.Size(), (PixelSize{20, 10}));
}

TEST(SoftwareCanvas, AFrameWhoseDrawingThrowsIsDrawnWholeByTheNext) {
    const Texture red(Bitmap({4, 4}, Red));
    for (const bool isOwn : {true, false}) {
        // Made anew for each round, because a source that has failed once does not fail again.
        const Texture failing(std::make_unique<PixelBands>(PixelSize{4, 4}, std::make_unique<FailingOnce>()));
        Frame frame{WindowSize, Black, {Place(&red, {10, 10}, {20, 20}), Place(&red, {100, 60}, {30, 30})}};
        frame.worldQuads = 2;
        SoftwareCanvas canvas;
        std::vector<Pixel> window(static_cast<std::size_t>(WindowSize.width * WindowSize.height));
        // Rows are exactly as wide as the window, so the whole block of memory can be compared as
        // a picture.
        const PixelView screen(window.data(), WindowSize, WindowSize.width);
        const auto draw = [&] { return isOwn ? canvas.Draw(frame) : canvas.Draw(frame, screen, false); };
        const auto shown = [&] { return isOwn ? canvas.Pixels() : Picture(WindowSize, window); };
        draw();

        // A quad moves, and one after it cannot be drawn; drawn again, the frame shows both as they are now.
        frame.quads[0].placement.origin.x += 40;
        // Put between the two others, so that the canvas meets it after the quad that has moved
        // and before one that has not.
        frame.quads.insert(
            frame.quads.begin() + 1,
            {&failing, {0, 0, 4, 4}, Affine::From({60, 30}, 0, {20, 20}), White, PixelRect::Of(WindowSize)});
        ++frame.worldQuads;
        EXPECT_THROW(draw(), std::bad_alloc) << isOwn;
        draw();
        // The reference draws the failing texture too, which works only because the throw has been
        // used up by then.
        EXPECT_EQ(shown(), Drawn(frame)) << isOwn;
    }
}

TEST(SoftwareCanvas, AStampLetGoBeforeAFrameWhoseDrawingThrowsIsMadeAgain) {
    const Texture red(Bitmap({4, 4}, Red));
    const Texture blue(Bitmap({4, 4}, Blue));
    const Texture failing(std::make_unique<PixelBands>(PixelSize{4, 4}, std::make_unique<FailingOnce>()));
    Frame frame{WindowSize, Black, {Place(nullptr, {100, 0}, {10, 10}, White), Place(&red, {0, 0}, {20, 20})}};
    SoftwareCanvas canvas;
    canvas.Draw(frame);

    // The red quad stays as it was, out of what is drawn again, while more stamps than the cache keeps are made
    // elsewhere; the frame after that throws, and in the one after it a see-through quad comes over the red one.
    for (int height = 200; height < 300; ++height)
        frame.quads.push_back(Place(&blue, {100, 50}, {200, static_cast<float>(height)}));
    canvas.Draw(frame);
    frame.quads.push_back(
        {&failing, {0, 0, 4, 4}, Affine::From({60, 30}, 0, {20, 20}), White, PixelRect::Of(WindowSize)});
    EXPECT_THROW(canvas.Draw(frame), std::bad_alloc);
    // Moves the first quad into the area of the red one. Red has to be drawn again there although
    // it did not change itself, and needs its stamp for that.
    frame.quads[0] = Place(nullptr, {5, 5}, {10, 10}, 0x80FFFFFF);
    canvas.Draw(frame);
    EXPECT_EQ(canvas.Pixels(), Drawn(frame));
}

TEST(SoftwareCanvas, AStampLetGoBetweenFramesIsMadeAgain) {
    const Texture red(Bitmap({4, 4}, Red));
    const Texture blue(Bitmap({4, 4}, Blue));
    const Quad kept = Place(&red, {0, 0}, {20, 20});
    Frame frame{WindowSize, Black, {Place(nullptr, {100, 0}, {10, 10}, White), kept}};
    SoftwareCanvas canvas;
    canvas.Draw(frame);

    // The red quad stays as it was, out of what is drawn again, while more stamps than the cache keeps are made
    // elsewhere; then a quad of the same size comes under it, with a stamp of its own made first.
    for (int height = 200; height < 300; ++height)
        frame.quads.push_back(Place(&blue, {100, 50}, {200, static_cast<float>(height)}));
    canvas.Draw(frame);
    // Drops the hundred blue quads again and leaves only the two at the start of the list.
    frame.quads.resize(2);
    // Has the same size and place as the red quad and differs only in texture. Red is solid and
    // drawn after it, so any blue that shows means that red was drawn from the wrong stamp.
    frame.quads[0] = Place(&blue, {0, 0}, {20, 20});
    canvas.Draw(frame);
    EXPECT_EQ(canvas.Pixels(), Drawn(frame));
}
