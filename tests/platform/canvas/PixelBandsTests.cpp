#include "platform/canvas/PixelBands.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;

/// Writes each pixel as its row, and counts the bands that it is asked for.
class RowSource final : public BandSource {
public:
    explicit RowSource(std::vector<int>& asked, bool& fails) : _asked(asked), _fails(fails) {}

    bool Decode(const std::vector<bool>& wanted, Bitmap& pixels) override {
        for (std::size_t band = 0; band < wanted.size(); ++band)
            if (wanted[band]) {
                _asked.push_back(static_cast<int>(band));
                for (int y = static_cast<int>(band) * PixelBands::Rows;
                     y < std::min(pixels.Height(), static_cast<int>(band + 1) * PixelBands::Rows); ++y)
                    std::fill_n(&pixels.At(0, y), pixels.Width(), static_cast<Pixel>(y));
            }
        return !_fails;
    }

private:
    std::vector<int>& _asked;
    bool& _fails;
};

/// More frames than a band may go unused and stay: about a minute.
constexpr int LongUnused = 1900;

TEST(PixelBands, DecodesOnlyWhatIsAskedForAndLetsGoOfWhatGoesUnused) {
    std::vector<int> asked;
    bool fails = false;
    constexpr int Rows = PixelBands::Rows;
    PixelBands bands({8, Rows * 4 - 5}, std::make_unique<RowSource>(asked, fails));
    EXPECT_EQ(PixelBands::HeldBytes(), 0u);

    // An area across the first two bands, then one inside the second and the last, short one.
    EXPECT_EQ(bands.Having({2, Rows - 1, 3, 2}).At(2, Rows), Pixel{Rows});
    EXPECT_EQ(bands.Having({0, Rows + 4, 8, Rows * 3}).At(7, Rows * 4 - 6), Pixel{Rows * 4 - 6});
    EXPECT_THAT(asked, testing::ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(PixelBands::HeldBytes(), (Rows * 4 - 5) * 8 * sizeof(Pixel));

    // What is drawn from in every frame stays; the rest goes once unused for long.
    for (int frame = 0; frame < LongUnused; ++frame) {
        bands.Having({0, 0, 1, 1});
        PixelBands::LetGoUnused();
    }
    EXPECT_EQ(PixelBands::HeldBytes(), Rows * 8 * sizeof(Pixel));
    asked.clear();
    EXPECT_EQ(bands.Having({0, Rows * 2, 1, 1}).At(0, Rows * 2), Pixel{Rows * 2});
    EXPECT_THAT(asked, testing::ElementsAre(2));

    // A band that cannot be had is clear, and is not asked for again while it is held.
    fails = true;
    EXPECT_EQ(bands.Having({0, Rows * 3, 1, 1}).At(0, Rows * 3), Pixel{0});
    bands.Having({0, Rows * 3, 1, 1});
    EXPECT_THAT(asked, testing::ElementsAre(2, 3));
}

TEST(PixelBands, OverTheBudgetLetsGoOfTheOldestUnusedAtOnceButKeepsWhatTheFrameDrawsFrom) {
    std::vector<int> asked;
    bool fails = false;
    // Three pictures of 16 MiB, two of which the budget of 40 MiB holds.
    constexpr int Height = 4096;
    constexpr std::size_t Whole = 1024 * Height * sizeof(Pixel);
    constexpr PixelRect All{0, 0, 1024, Height};
    std::array<std::unique_ptr<PixelBands>, 3> pictures;
    for (auto& picture : pictures)
        picture = std::make_unique<PixelBands>(PixelSize{1024, Height}, std::make_unique<RowSource>(asked, fails));
    pictures[0]->Having(All);
    PixelBands::LetGoUnused();
    pictures[1]->Having(All);
    PixelBands::LetGoUnused();

    // Within the frame, before its end, the oldest go as far as the budget needs.
    pictures[2]->Having(All);
    EXPECT_EQ(PixelBands::HeldBytes(), std::size_t{40} << 20);
    asked.clear();
    pictures[1]->Having(All);
    EXPECT_TRUE(asked.empty());
    // Drawn from, they are all held until the frame ends, however much that is.
    for (auto& picture : pictures)
        EXPECT_EQ(picture->Having(All).At(5, Height - 1), Pixel{Height - 1});
    EXPECT_FALSE(asked.empty()) << "of the oldest";
    EXPECT_EQ(PixelBands::HeldBytes(), 3 * Whole);
    PixelBands::LetGoUnused();
    EXPECT_EQ(PixelBands::HeldBytes(), 3 * Whole);
    PixelBands::LetGoUnused();
    EXPECT_EQ(PixelBands::HeldBytes(), std::size_t{40} << 20);
}

TEST(PixelBands, APictureWithoutPixelsAsksForNothing) {
    std::vector<int> asked;
    bool fails = false;
    for (const PixelSize size : {PixelSize{0, PixelBands::Rows * 2}, PixelSize{5, 0}}) {
        PixelBands bands(size, std::make_unique<RowSource>(asked, fails));
        bands.DecodeAhead();
        bands.Having({0, 0, 5, PixelBands::Rows * 2});
        PixelBands::LetGoUnused();
    }
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(PixelBands::HeldBytes(), 0u);
}

/// Writes each pixel as its row the first time, and after that throws, as a read that runs out of memory would.
class OnceSource final : public BandSource {
public:
    bool Decode(const std::vector<bool>&, Bitmap& pixels) override {
        if (std::exchange(_isSpent, true))
            throw std::bad_alloc();
        for (int y = 0; y < pixels.Height(); ++y)
            std::fill_n(&pixels.At(0, y), pixels.Width(), static_cast<Pixel>(y));
        return true;
    }

private:
    bool _isSpent = false;
};

TEST(PixelBands, ABandWhoseDecodingThrowsComesOutClearRatherThanAsItWasBeforeItWent) {
    PixelBands bands({4, PixelBands::Rows}, std::make_unique<OnceSource>());
    EXPECT_EQ(bands.Having({0, 5, 1, 1}).At(0, 5), Pixel{5});
    for (int frame = 0; frame < LongUnused; ++frame)
        PixelBands::LetGoUnused();
    EXPECT_EQ(PixelBands::HeldBytes(), 0u);

    // Here no platform takes the band's memory back, so it still holds the old pixels until the band is written again.
    EXPECT_THROW(bands.Having({0, 5, 1, 1}), std::bad_alloc);
    EXPECT_EQ(bands.Having({0, 5, 1, 1}).At(0, 5), Pixel{0});
    EXPECT_EQ(PixelBands::HeldBytes(), 4 * PixelBands::Rows * sizeof(Pixel));
}

TEST(PixelBands, KeepsWhatWasDecodedAheadBeyondTheBudgetUntilItIsDrawnFrom) {
    std::vector<int> asked;
    bool fails = false;
    // More than the bands of all pictures may hold together, once unused: 50 MiB.
    constexpr int Height = 12800;
    constexpr std::size_t Whole = 1024 * Height * sizeof(Pixel);
    PixelBands bands({1024, Height}, std::make_unique<RowSource>(asked, fails));
    bands.DecodeAhead();
    EXPECT_EQ(asked.size(), static_cast<std::size_t>(Height / PixelBands::Rows));
    asked.clear();
    for (int frame = 0; frame < 10; ++frame)
        PixelBands::LetGoUnused();
    EXPECT_EQ(PixelBands::HeldBytes(), Whole);

    bands.Having({0, 0, 1024, Height});
    PixelBands::LetGoUnused();
    EXPECT_EQ(PixelBands::HeldBytes(), Whole) << "drawn from in that frame";
    PixelBands::LetGoUnused();
    EXPECT_LT(PixelBands::HeldBytes(), Whole);
    EXPECT_TRUE(asked.empty());
}

} // namespace
