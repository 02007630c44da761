/*
 * Checks that blending a sprite with the help of its row reaches gives exactly what blending it
 * without them gives. One test fixes what a reach is on a picture made by hand; the other blends
 * random sprites both ways onto equal backdrops and compares the results. Pixels hold alpha in the
 * top byte and colours already multiplied by it.
 */
#include "platform/canvas/Raster.h"

#include <gtest/gtest.h>

#include <random>

using namespace Platform;

namespace {

/// A sprite's rows as they come: nothing at the ends, solid runs, soft edges, and pixels that only add light.
Bitmap Sprite(PixelSize size, std::mt19937& random) {
    Bitmap sprite(size);
    std::uniform_int_distribution<int> kind(0, 8);
    std::uniform_int_distribution<Pixel> channel(0, 255);
    for (int y = 0; y < size.height; ++y) {
        // Both ends are drawn at random and may coincide, which leaves the row empty.
        const int left = std::uniform_int_distribution<int>(0, size.width / 2)(random);
        const int right = std::uniform_int_distribution<int>(left, size.width)(random);
        // In runs of one kind, some of them long.
        int which = 0;
        for (int x = left, run = 0; x < right; ++x, --run) {
            if (run <= 0)
                which = kind(random), run = std::uniform_int_distribution<int>(1, 24)(random);
            // Solid, soft, nothing, or only light.
            if (which == 7)
                continue;
            // Kinds 0 to 3 are solid, 4 to 6 soft and 8 only light; 7 has been skipped above and
            // stays clear.
            const Pixel alpha = which < 4 ? 255 : which < 7 ? channel(random) : 0;
            // Scaling by alpha keeps a colour from exceeding it: 200 at alpha 128 becomes 200 *
            // 128 / 255 = 100. At alpha 0 the colour stays as drawn, which is what makes a pixel
            // only add light.
            const auto part = [&] { return alpha == 0 ? channel(random) : channel(random) * alpha / 255; };
            sprite.At(x, y) = alpha << 24 | part() << 16 | part() << 8 | part();
        }
    }
    return sprite;
}

Bitmap Backdrop(PixelSize size, std::mt19937& random) {
    Bitmap backdrop(size);
    for (Pixel& pixel : backdrop.Pixels())
        pixel = 0xFF000000 | (random() & 0xFFFFFF);
    return backdrop;
}

} // namespace

TEST(Raster, ReachesOfARowFindTheEndsThatShowNothingAndTheLongestSolidRun) {
    Bitmap picture({8, 3});
    // Nothing, soft, solid, solid, soft, solid, nothing: it shows from 1 to 6, and is solid from 2 to 4.
    for (const auto& [x, pixel] : std::initializer_list<std::pair<int, Pixel>>{
             {1, 0x7F000000}, {2, 0xFF000000}, {3, 0xFFFFFFFF}, {4, 0x10101010}, {5, 0xFF00FF00}})
        picture.At(x, 0) = pixel;
    // Alpha 0 with a little blue still shows, so this row must reach its last column.
    picture.At(7, 2) = 0x00000001;
    const std::vector<Raster::RowReach> rows = Raster::ReachOf(picture);
    ASSERT_EQ(rows.size(), 3u);
    // Ends are exclusive: the last pixel that shows is at 5, so the end is 6. The lone solid pixel
    // at 5 loses to the run of two.
    EXPECT_EQ(std::tuple(rows[0].begin, rows[0].end, rows[0].solidBegin, rows[0].solidEnd), std::tuple(1, 6, 2, 4));
    EXPECT_EQ(rows[1].begin, rows[1].end);
    // Without a solid pixel only the length of the run is fixed, not where it lies.
    EXPECT_EQ(std::tuple(rows[2].begin, rows[2].end, rows[2].solidEnd - rows[2].solidBegin), std::tuple(7, 8, 0));
}

TEST(Raster, BlendingByRowReachesGivesWhatBlendingWholeGives) {
    std::mt19937 random(7);
    const PixelSize window{90, 70};
    for (int round = 0; round < 200; ++round) {
        const PixelSize size{std::uniform_int_distribution<int>(1, 60)(random),
                             std::uniform_int_distribution<int>(1, 60)(random)};
        const Bitmap sprite = Sprite(size, random);
        const int x = std::uniform_int_distribution<int>(-30, 70)(random);
        const int y = std::uniform_int_distribution<int>(-30, 50)(random);
        // Cells that cut through the sprite, some beyond the window.
        const PixelRect area{
            std::uniform_int_distribution<int>(-10, 80)(random), std::uniform_int_distribution<int>(-10, 60)(random),
            std::uniform_int_distribution<int>(0, 40)(random), std::uniform_int_distribution<int>(0, 40)(random)};
        // Every third round fades the whole sprite by a random alpha, which may be 0; the others
        // draw it at full strength.
        const auto alpha = static_cast<std::uint8_t>(round % 3 == 0 ? random() & 0xFF : 0xFF);
        Bitmap whole = Backdrop(window, random);
        Bitmap byRows = whole;
        Raster::Blend(whole, area, sprite, x, y, alpha, false);
        Raster::Blend(byRows, area, sprite, Raster::ReachOf(sprite), x, y, alpha);
        ASSERT_EQ(byRows, whole) << "round " << round;
    }
}
