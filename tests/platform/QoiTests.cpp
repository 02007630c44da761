#include "platform/Qoi.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using testing::ElementsAre;

/// A picture of 4 x 2 that uses each of the format's codes once, and what it holds once premultiplied.
std::string EveryCode() {
    using namespace std::string_literals;
    return "qoif\0\0\0\4\0\0\0\2\4\0"s
           "\xFF\xFF\x00\x00\x80"s // red at half alpha
           "\xC0"s                 // a run of one more
           "\x76"s                 // a small step to green: red +1, green -1
           "\xAA\x5D"s             // a step of green +10, red 3 less, blue 5 more
           "\xFE\x0A\x14\x1E"s     // colour alone; the alpha stays
           "\x3D"s                 // the red of before, from the recent colours
           "\xFF\x00\x00\x00\x00"s // clear
           "\xFF\x01\x02\x03\xFF"s // opaque
           "\0\0\0\0\0\0\0\1"s;
}

TEST(Qoi, DecodesEachCodeIntoPremultipliedPixels) {
    const std::optional<Bitmap> bitmap = DecodeQoi(EveryCode(), 64);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->Size(), (PixelSize{4, 2}));
    EXPECT_THAT(bitmap->Pixels(), ElementsAre(0x80800000, 0x80800000, 0x80008000, 0x80040508, 0x80050A0F, 0x80800000,
                                              0x00000000, 0xFF010203));
}

TEST(Qoi, RefusesWhatItCannotTrust) {
    const std::string whole = EveryCode();
    // Without the end marker the pixels are all there; any cut before that leaves some out.
    for (std::size_t length = 0; length < whole.size() - 8; ++length)
        EXPECT_FALSE(DecodeQoi(whole.substr(0, length), 64)) << length;
    EXPECT_TRUE(DecodeQoi(whole.substr(0, whole.size() - 8), 64));

    EXPECT_FALSE(DecodeQoi(whole, 3)) << "wider than allowed";
    std::string notQoi = whole;
    notQoi[0] = 'p';
    EXPECT_FALSE(DecodeQoi(notQoi, 64));
}

TEST(Qoi, StopsARunAtTheLastPixel) {
    using namespace std::string_literals;
    const std::optional<Bitmap> bitmap = DecodeQoi("qoif\0\0\0\3\0\0\0\1\4\0\xFD"s, 64);
    ASSERT_TRUE(bitmap);
    EXPECT_THAT(bitmap->Pixels(), ElementsAre(0xFF000000, 0xFF000000, 0xFF000000));
}

} // namespace
