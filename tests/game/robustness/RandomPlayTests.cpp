#include "RandomPlayer.h"
#include "RunLength.h"

#include "game/festival/core/FestivalSystemManager.h"
#include "game/interface/popups/PopupManager.h"

#include "support/Installation.h"
#include "support/Playing.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

/// The Winter Lights run from the 8th to the 15th.
const DateTime DuringTheFestival(2027, 1, 8, 10, 0, 0, DateTimeKind::Utc);

/// Builds the festival's grounds as its first character asks, so that play can reach the festival's own screens.
void BuildFestivalGrounds(Support::HeadlessEngine& engine) {
    using Support::Playing::Tap;
    Tap(engine, "\"Next\"");
    Tap(engine, "\"Build\"");
    Tap(engine, "Confirm");
    engine.Wait(620);
    Tap(engine, "\"Continue\"");
    Tap(engine, "\"Continue\"");
    engine.Wait(2);
}

/// Each seed plays a few sessions on one installation, each quit as a player quits it. The first begins while a
/// festival runs, and the clock that the player moves may take later ones out of it, or past its end.
TEST(RandomPlay, NoInputLeavesAFaultAStuckScreenOrSumsThatDisagree) {
    const int seeds = RunLength("CALVORIA_RANDOM_SEEDS", 2);
    const int firstSeed = RunLength("CALVORIA_RANDOM_FIRST_SEED", 1);
    const int inputs = RunLength("CALVORIA_RANDOM_INPUTS", 600);
    constexpr int Sessions = 3;
    // What each run has seen of the festival, handed out of its process: inputs while it ran, and its screens.
    int inputsDuringAFestival = 0;
    std::set<std::string> festivalScreens;
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        Support::Installation installation;
        installation.options.seed = static_cast<std::uint64_t>(seed);
        installation.options.now = DuringTheFestival;
        const Platform::Path seen = installation.options.dataFolder / "seen.txt";
        for (int session = 0; session < Sessions; ++session) {
            SCOPED_TRACE(fmt::format("seed {}, session {}", seed, session));
            installation.Run([&](Support::HeadlessEngine& engine) {
                Support::Playing::StartToCity(engine);
                if (session == 0) {
                    EXPECT_TRUE(KVBFestivalSystem::FestivalSystemManager::Instance()->IsFestivalActive());
                    // Every other seed finds its own way into the festival.
                    if (seed % 2 == 0)
                        BuildFestivalGrounds(engine);
                }
                RandomPlayer player(engine, static_cast<std::uint64_t>(seed) * 1000 + session);
                player.Play(inputs / Sessions);
                player.LeaveEveryScreen();
                const PopupManager* popups = PopupManager::InstanceIfAvailable();
                EXPECT_TRUE(popups && !popups->IsShowingPopup())
                    << "a screen could not be left: " << RandomPlayer::CurrentScreen();
                EXPECT_EQ(RandomPlayer::DisagreeingSums(), "");
                std::ofstream out(seen, std::ios::app);
                out << player.InputsDuringAFestival() << "\n";
                for (const std::string& screen : player.ScreensSeen())
                    if (screen.find("Festival") != std::string::npos)
                        out << screen << "\n";
            });
            if (testing::Test::HasFailure())
                return;
            std::printf("seed %d, session %d: %d inputs played\n", seed, session, inputs / Sessions);
        }
        std::ifstream in(seen);
        for (std::string line; std::getline(in, line);)
            if (std::isdigit(static_cast<unsigned char>(line.front())))
                inputsDuringAFestival += std::stoi(line);
            else
                festivalScreens.insert(line);
    }
    EXPECT_GT(inputsDuringAFestival, 0);
    EXPECT_THAT(festivalScreens, testing::Not(testing::IsEmpty()));
    testing::Test::RecordProperty("inputsDuringAFestival", inputsDuringAFestival);
    testing::Test::RecordProperty("festivalScreens", fmt::format("{}", fmt::join(festivalScreens, ", ")));
}

} // namespace
