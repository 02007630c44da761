#include "RandomPlayer.h"
#include "RunLength.h"

#include "game/interface/popups/PopupManager.h"

#include "support/Installation.h"
#include "support/Playing.h"

#include <gtest/gtest.h>

namespace {

/// Each seed plays a few sessions on one installation, each quit as a player quits it.
TEST(RandomPlay, NoInputLeavesAFaultAStuckScreenOrSumsThatDisagree) {
    const int seeds = RunLength("CALVORIA_RANDOM_SEEDS", 2);
    const int firstSeed = RunLength("CALVORIA_RANDOM_FIRST_SEED", 1);
    const int inputs = RunLength("CALVORIA_RANDOM_INPUTS", 600);
    constexpr int Sessions = 3;
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        Support::Installation installation;
        installation.options.seed = static_cast<std::uint64_t>(seed);
        for (int session = 0; session < Sessions; ++session) {
            installation.Run([&](Support::HeadlessEngine& engine) {
                Support::Playing::StartToCity(engine);
                RandomPlayer player(engine, static_cast<std::uint64_t>(seed) * 1000 + session);
                player.Play(inputs / Sessions);
                player.LeaveEveryScreen();
                const PopupManager* popups = PopupManager::InstanceIfAvailable();
                EXPECT_TRUE(popups && !popups->IsShowingPopup())
                    << "seed " << seed << ", session " << session << ": a screen could not be left";
                EXPECT_EQ(RandomPlayer::DisagreeingSums(), "") << "seed " << seed << ", session " << session;
            });
            if (testing::Test::HasFailure())
                return;
        }
    }
}

} // namespace
