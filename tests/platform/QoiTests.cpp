#include "platform/Qoi.h"

#include <gmock/gmock.h>

#include <array>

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

/// The whole picture in one band, read at once: nothing where the bytes are refused.
std::optional<Bitmap> DecodeWhole(const std::string& bytes, PixelSize size) {
    Bitmap pixels(size);
    const QoiBands::Reader read = [&](std::size_t from, std::size_t length) { return bytes.substr(from, length); };
    if (!QoiBands(size, size.height).Decode(read, {true}, pixels))
        return std::nullopt;
    return pixels;
}

TEST(Qoi, DecodesEachCodeIntoPremultipliedPixels) {
    const std::optional<Bitmap> bitmap = DecodeWhole(EveryCode(), {4, 2});
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->Size(), (PixelSize{4, 2}));
    EXPECT_THAT(bitmap->Pixels(), ElementsAre(0x80800000, 0x80800000, 0x80008000, 0x80040508, 0x80050A0F, 0x80800000,
                                              0x00000000, 0xFF010203));
}

TEST(Qoi, RefusesWhatItCannotTrust) {
    const std::string whole = EveryCode();
    // Without the end marker the pixels are all there; any cut before that leaves some out.
    for (std::size_t length = 0; length < whole.size() - 8; ++length)
        EXPECT_FALSE(DecodeWhole(whole.substr(0, length), {4, 2})) << length;
    EXPECT_TRUE(DecodeWhole(whole.substr(0, whole.size() - 8), {4, 2}));

    EXPECT_FALSE(DecodeWhole(whole, {3, 2})) << "narrower than its header says";
    EXPECT_FALSE(DecodeWhole(whole, {4, 3})) << "taller than its header says";
    std::string notQoi = whole;
    notQoi[0] = 'p';
    EXPECT_FALSE(DecodeWhole(notQoi, {4, 2}));
}

TEST(Qoi, StopsARunAtTheLastPixel) {
    using namespace std::string_literals;
    const std::optional<Bitmap> bitmap = DecodeWhole("qoif\0\0\0\3\0\0\0\1\4\0\xFD"s, {3, 1});
    ASSERT_TRUE(bitmap);
    EXPECT_THAT(bitmap->Pixels(), ElementsAre(0xFF000000, 0xFF000000, 0xFF000000));
}

TEST(Qoi, APictureWithoutPixelsHasNothingToDecode) {
    // As a damaged index may give a page.
    for (const PixelSize size : {PixelSize{4, 0}, PixelSize{0, 4}, PixelSize{0, 0}, PixelSize{3, -2}}) {
        bool isRead = false;
        const QoiBands::Reader read = [&](std::size_t, std::size_t) {
            isRead = true;
            return std::string();
        };
        Bitmap pixels(size);
        EXPECT_TRUE(QoiBands(size, 3).Decode(read, {}, pixels)) << size.width << " x " << size.height;
        EXPECT_FALSE(isRead);
    }
}

/// A picture of runs, recent colours and new ones, encoded as the baker would, so that runs and references to recent
/// colours cross from one band into the next.
std::string Picture(PixelSize size) {
    std::string bytes = "qoif";
    for (const int side : {size.width, size.height})
        for (const int shift : {24, 16, 8, 0})
            bytes += static_cast<char>(side >> shift & 0xFF);
    bytes += std::string_view("\4\0", 2);
    std::array<std::uint32_t, 64> recent{};
    std::uint32_t before = 0xFF000000;
    int run = 0;
    const int count = size.width * size.height;
    for (int at = 0; at < count; ++at) {
        // Long stretches of one colour, between a few others that come back.
        const std::uint32_t colour = at % 23 < 9 ? 0xFF102030 : 0x80000000u | static_cast<std::uint32_t>(at % 5 * 40);
        if (colour == before) {
            if (++run == 62 || at + 1 == count) {
                bytes += static_cast<char>(0xC0 | (run - 1));
                run = 0;
            }
            continue;
        }
        if (run > 0)
            bytes += static_cast<char>(0xC0 | (run - 1));
        run = 0;
        const std::uint8_t r = colour >> 16 & 0xFF, g = colour >> 8 & 0xFF, b = colour & 0xFF, a = colour >> 24;
        const std::size_t slot = (r * 3 + g * 5 + b * 7 + a * 11) % 64;
        if (recent[slot] == colour) {
            bytes += static_cast<char>(slot);
        } else {
            bytes += {'\xFF', static_cast<char>(r), static_cast<char>(g), static_cast<char>(b), static_cast<char>(a)};
            recent[slot] = colour;
        }
        before = colour;
    }
    return bytes + std::string("\0\0\0\0\0\0\0\1", 8);
}

TEST(Qoi, DecodesBandsInAnyOrderAsTheWholeWouldBe) {
    const PixelSize size{7, 11};
    const std::string bytes = Picture(size);
    const std::optional<Bitmap> whole = DecodeWhole(bytes, size);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->At(0, 0), Pixel{0xFF102030}) << "the picture as it was written";

    std::vector<std::pair<std::size_t, std::size_t>> reads;
    const QoiBands::Reader read = [&](std::size_t from, std::size_t length) {
        reads.emplace_back(from, length);
        return bytes.substr(from, length);
    };
    // Three rows to a band, the last one short; each set of bands asked for in turn, those not asked for left alone.
    QoiBands bands(size, 3);
    Bitmap pixels(size, 0x12345678);
    for (const std::vector<bool>& wanted : std::vector<std::vector<bool>>{
             {false, false, true, false}, {true, false, false, false}, {false, true, false, true}}) {
        const Bitmap before = pixels;
        ASSERT_TRUE(bands.Decode(read, wanted, pixels));
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                EXPECT_EQ(pixels.At(x, y), (wanted[static_cast<std::size_t>(y / 3)] ? *whole : before).At(x, y))
                    << x << ", " << y;
    }
    EXPECT_EQ(pixels, *whole);
    // The first reads to the end, since where the bands after it begin is not known yet; the last begins where the
    // second band does, and ends with the file.
    ASSERT_EQ(reads.size(), 3u);
    EXPECT_EQ(reads[0], std::pair(std::size_t{0}, std::string::npos));
    EXPECT_LT(reads[1].second, bytes.size());
    EXPECT_GT(reads[2].first, 0u);

    const std::vector<bool> last{false, false, false, true};
    const QoiBands::Reader half = [&](std::size_t from, std::size_t length) {
        return bytes.substr(0, bytes.size() / 2).substr(from, length);
    };
    EXPECT_FALSE(QoiBands(size, 3).Decode(half, last, pixels)) << "ends early";
    Bitmap taller({size.width, size.height + 1});
    EXPECT_FALSE(QoiBands(taller.Size(), 3).Decode(read, last, taller)) << "another size";
}

} // namespace
