#include "game/interface/popups/PopupManager.h"
#include "game/interface/settings/SettingsPopupRequests.h"
#include "game/shell/lifecycle/KVBAutoSaver.h"
#include "game/shell/loading/GameSceneRequest.h"
#include "support/EngineTest.h"
#include "support/Installation.h"
#include "support/Playing.h"

#include <map>

namespace {

using namespace Support;
using Platform::FileProblem;
using testing::HasSubstr;

/// Plays on for as many saves, and gives the texts of each popup about saving that came up meanwhile, closing it.
std::vector<std::string> PlayThroughSaves(HeadlessEngine& engine, int saves) {
    std::vector<std::string> told;
    for (int save = 0; save < saves; ++save) {
        engine.Wait(KVBAutoSaver::SaveInterval + 1);
        for (const char* title : {"\"Your city is not being saved\"", "\"Your newest save could not be read\""}) {
            if (Sight::Find(title).empty())
                continue;
            std::string& texts = told.emplace_back();
            for (const Sight::Seen& seen : Sight::All())
                texts += seen.text + '\n';
            Playing::Tap(engine, "\"OK\"");
        }
    }
    return told;
}

class SaveTrouble : public EngineTest {
protected:
    SaveTrouble() { Playing::StartToCity(*this); }
};

TEST_F(SaveTrouble, ThePlayerHearsOnceOfEachKindOfFailureAndWhatToDo) {
    log.Allow("Unable to save dictionary");
    for (const auto& [problem, advice] : {std::pair(FileProblem::DiskFull, "Free some space"),
                                          {FileProblem::AccessDenied, "Check the rights of this folder"},
                                          {FileProblem::Other, "Check the disk"}}) {
        files.FailAfter(0, problem, true);
        const std::vector<std::string> told = PlayThroughSaves(*this, 3);
        files.StopFailing();
        ASSERT_EQ(told.size(), 1u) << advice;
        EXPECT_THAT(told[0], HasSubstr(advice));
        EXPECT_THAT(told[0], HasSubstr(files.DataFolder().string()));
    }
    EXPECT_THAT(PlayThroughSaves(*this, 1), testing::IsEmpty());
}

TEST_F(SaveTrouble, ANoticeThatWaitsBehindAnotherPopupIsNotLostWithItsScene) {
    log.Allow("Unable to save dictionary");
    PopupManager::Instance()->RequestPopup(SettingsPopupRequest());
    files.FailAfter(0, FileProblem::DiskFull, true);
    Wait(KVBAutoSaver::SaveInterval + 1);
    ASSERT_TRUE(Sight::Find("\"Your city is not being saved\"").empty());
    files.StopFailing();

    // As a change of language does, from the settings.
    KVB::Loader::LoadScene(std::make_shared<KVB::GameSceneRequest>());
    Playing::AwaitScene(*this, "Game");
    const std::vector<std::string> told = PlayThroughSaves(*this, 3);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_THAT(told[0], HasSubstr("Free some space"));
}

TEST(SaveTroubleOnLoading, ANewestCityThatCannotBeReadIsToldOfAndKeptAsItWas) {
    Installation installation;
    for (int day = 0; day < 2; ++day) {
        installation.Run([](HeadlessEngine& engine) { Playing::StartToCity(engine); });
        installation.options.now = installation.options.now.AddDays(1);
    }
    const Platform::Path newest = installation.options.dataFolder / "Storage/Player/Game/Data2";
    const std::string before = Platform::PosixFiles(installation.options.dataFolder).Read(newest);

    installation.Run([&](HeadlessEngine& engine) {
        engine.log.Allow("Unable to load dictionary to " + newest.string());
        engine.files.MakeUnreadable(newest, FileProblem::AccessDenied);
        Playing::StartToCity(engine);
        const std::vector<std::string> told = PlayThroughSaves(engine, 2);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_THAT(told[0], HasSubstr("saves beside it and not over it"));
        EXPECT_THAT(told[0], HasSubstr(newest.string()));
    });
    EXPECT_EQ(Platform::PosixFiles(installation.options.dataFolder).Read(newest), before);
}

TEST(SaveTroubleOnLoading, ACityWhoseFolderCannotBeListedIsToldOfAndKeptAsItWas) {
    Installation installation;
    installation.Run([](HeadlessEngine& engine) { Playing::StartToCity(engine); });
    const Platform::Path city = installation.options.dataFolder / "Storage/Player/Game";
    const auto contents = [&] {
        std::map<std::string, std::string> contents;
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(city))
            contents[entry.path().filename()] = Platform::PosixFiles(installation.options.dataFolder).Read(entry);
        return contents;
    };
    const std::map<std::string, std::string> before = contents();
    ASSERT_TRUE(before.contains("Data1"));

    installation.Run([&](HeadlessEngine& engine) {
        engine.files.MakeUnlistable(city, FileProblem::AccessDenied);
        Playing::StartToCity(engine);
        const std::vector<std::string> told = PlayThroughSaves(engine, 2);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_THAT(told[0], HasSubstr("Check the rights of this folder and start the game again"));
        EXPECT_THAT(told[0], HasSubstr(city.string()));
    });
    EXPECT_EQ(contents(), before);
}

TEST(SaveTroubleOnLeaving, ASaveThatFailsWhileAwayIsToldOnComingBackAndOneOnQuittingEndsTheRunCleanly) {
    Installation installation;
    installation.Run([](HeadlessEngine& engine) {
        engine.log.Allow("Unable to save dictionary");
        Playing::StartToCity(engine);
        engine.files.FailAfter(0, FileProblem::DiskFull, true);
        engine.Away(5);
        engine.files.StopFailing();
        const std::vector<std::string> told = PlayThroughSaves(engine, 1);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_THAT(told[0], HasSubstr("Free some space"));
        engine.files.FailAfter(0, FileProblem::AccessDenied, true);
    });
}

} // namespace
