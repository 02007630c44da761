#include "platform/Memory.h"

#include <gmock/gmock.h>

#include <atomic>
#include <limits>
#include <memory>
#include <thread>

namespace {

using namespace Platform;

constexpr std::size_t All = std::numeric_limits<std::size_t>::max();

/// A new block deleted again. The pointer passes through a volatile, since an optimiser may leave out a new and a
/// delete between which nobody reads the block, and then there is nothing to hold.
template <typename Make, typename Delete>
void MadeAndDeleted(Make make, Delete remove) {
    auto* volatile block = make();
    remove(block);
}

TEST(FreedBlocksHold, HoldsItsOwnThreadsDeletesUntilTheyGoBackAShareAtATime) {
    ReleaseHeldBlocks(All);
    std::atomic<int> step = 0;
    std::thread other([&] {
        int* volatile block = new int(1);
        while (step != 1)
            std::this_thread::yield();
        delete block;
        step = 2;
    });
    {
        const FreedBlocksHold hold;
        {
            const FreedBlocksHold inner;
            MadeAndDeleted([] { return new int(1); }, [](int* block) { delete block; });
        }
        MadeAndDeleted([] { return new int[3]; }, [](int* block) { delete[] block; });
        auto shared = std::make_shared<std::string>(100, 'x');
        shared.reset();
        step = 1;
        while (step != 2)
            std::this_thread::yield();
        EXPECT_EQ(HeldBlockCount(), 4u) << "the other thread's block went back at once";
    }
    other.join();
    MadeAndDeleted([] { return new int(1); }, [](int* block) { delete block; });
    EXPECT_EQ(HeldBlockCount(), 4u) << "once the hold has ended";

    EXPECT_TRUE(ReleaseHeldBlocks(3));
    EXPECT_EQ(HeldBlockCount(), 1u);
    EXPECT_FALSE(ReleaseHeldBlocks(3));
    EXPECT_EQ(HeldBlockCount(), 0u);
    EXPECT_FALSE(ReleaseHeldBlocks(3));
}

} // namespace
