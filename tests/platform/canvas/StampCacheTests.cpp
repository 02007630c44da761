#include "platform/canvas/StampCache.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;

TEST(StampCache, AStampMadeApartCountsForNothingOfWhatTheFrameNeedsKept) {
    const Texture texture(Bitmap({8, 8}, 0xFFFF0000));
    const auto stretched = [&](PixelSize size) {
        return Quad{&texture, {0, 0, 8, 8}, Affine::From({}, 0, size.ToVector()), 0xFFFFFFFF, {}};
    };
    StampCache stamps;
    // Some 16 MiB, all of which the first frame needs.
    for (int i = 0; i < 4; ++i) {
        const PixelSize size{1000 + i, 1000};
        stamps.Make(stretched(size), size, false);
    }
    stamps.Trim();
    ASSERT_GT(stamps.Bytes(), std::size_t{15} << 20);

    // A zoom follows, with a quad that grows drawn from a stamp of its own in two parts; the next frame needs none of
    // those kept.
    const PixelSize grown{2500, 1000};
    const StampCache::Stamp& passing = stamps.Make(stretched(grown), grown, true);
    ASSERT_TRUE(stamps.IsPassing(passing));
    stamps.Use(passing);
    stamps.Trim();
    EXPECT_LE(stamps.Bytes(), std::size_t{6} << 20);
}

/// Fails the first time it is asked, as a decoding that runs out of memory would; after that the band is held, clear.
class FailingOnce final : public BandSource {
public:
    bool Decode(const std::vector<bool>&, Bitmap&) override {
        if (!std::exchange(_hasFailed, true))
            throw std::bad_alloc();
        return true;
    }

private:
    bool _hasFailed = false;
};

TEST(StampCache, AStampWhosePaintingThrowsIsNotKept) {
    const Texture texture(std::make_unique<PixelBands>(PixelSize{8, 8}, std::make_unique<FailingOnce>()));
    const Quad quad{&texture, {0, 0, 8, 8}, Affine::From({}, 0, {20, 10}), 0xFFFFFFFF, {}};
    StampCache stamps;
    EXPECT_THROW(stamps.Make(quad, {20, 10}, false), std::bad_alloc);
    EXPECT_EQ(stamps.Find(quad, {20, 10}), nullptr);
    EXPECT_EQ(stamps.Bytes(), 0u);
    EXPECT_EQ(stamps.Make(quad, {20, 10}, false).pixels.Size(), (PixelSize{20, 10}));
}

} // namespace
