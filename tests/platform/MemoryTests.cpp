#include "platform/Memory.h"

#include <gmock/gmock.h>

#include <atomic>
#include <limits>
#include <memory>
#include <thread>

namespace {

using namespace Platform;

constexpr std::size_t All = std::numeric_limits<std::size_t>::max();

TEST(FreedBlocksHold, HoldsItsOwnThreadsDeletesUntilTheyGoBackAShareAtATime) {
    ReleaseHeldBlocks(All);
    std::atomic<int> step = 0;
    std::thread other([&] {
        auto block = std::make_unique<int>(1);
        while (step != 1)
            std::this_thread::yield();
        block.reset();
        step = 2;
    });
    {
        const FreedBlocksHold hold;
        {
            const FreedBlocksHold inner;
            delete new int(1);
        }
        delete[] new int[3];
        auto shared = std::make_shared<std::string>(100, 'x');
        shared.reset();
        step = 1;
        while (step != 2)
            std::this_thread::yield();
        EXPECT_EQ(HeldBlockCount(), 4u) << "the other thread's block went back at once";
    }
    other.join();
    delete new int(1);
    EXPECT_EQ(HeldBlockCount(), 4u) << "once the hold has ended";

    EXPECT_TRUE(ReleaseHeldBlocks(3));
    EXPECT_EQ(HeldBlockCount(), 1u);
    EXPECT_FALSE(ReleaseHeldBlocks(3));
    EXPECT_EQ(HeldBlockCount(), 0u);
    EXPECT_FALSE(ReleaseHeldBlocks(3));
}

} // namespace
