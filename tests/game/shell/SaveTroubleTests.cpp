/*
 * Makes reading, writing or listing the save files fail and checks what the player is told and
 * what is left on disk. Most tests bring the game to its city, switch a failure on, let the auto
 * saver come round and collect the texts of the popups that appear. A kind of failure is told once
 * in a session, so the tests use a different kind wherever they expect a new notice. Where the
 * saves must stay untouched, several runs share an installation and the files are compared outside
 * the engine.
 */
#include "framework/localization/Localization.h"
#include "game/economy/KVBGameState.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/interface/settings/SettingsPopupRequests.h"
#include "game/shell/lifecycle/KVBAutoSaver.h"
#include "game/shell/loading/GameSceneRequest.h"
#include "support/EngineTest.h"
#include "support/Installation.h"
#include "support/Playing.h"

#include <functional>
#include <map>

namespace {

using namespace Support;
using Platform::FileProblem;
using testing::HasSubstr;

/// Plays on for as many saves, and gives the texts of each popup about saving that came up meanwhile, closing it.
std::vector<std::string> PlayThroughSaves(HeadlessEngine& engine, int saves) {
    std::vector<std::string> told;
    for (int save = 0; save < saves; ++save) {
        // One second more than the interval, so that a save falls due in each pass.
        engine.Wait(KVBAutoSaver::SaveInterval + 1);
        for (const char* title : {"\"Your city is not being saved\"", "\"Your newest save could not be read\""}) {
            if (Sight::Find(title).empty())
                continue;
            // One entry for each popup, made of all the texts in sight and not just the popup's
            // own. The tests therefore look for parts of it and compare the number of entries.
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

// Goes through the three kinds within one session. Each fails for three saves in a row and must
// yield one popup, so telling of one kind must not silence the next.
TEST_F(SaveTrouble, ThePlayerHearsOnceOfEachKindOfFailureAndWhatToDo) {
    log.Allow("Unable to save dictionary");
    for (const auto& [problem, advice] : {std::pair(FileProblem::DiskFull, "Free some space"),
                                          {FileProblem::AccessDenied, "Check the rights of this folder"},
                                          {FileProblem::Other, "Check the disk"}}) {
        files.FailAfter(0, problem, true);
        const std::vector<std::string> told = PlayThroughSaves(*this, 3);
        files.StopFailing();
        // Asserted rather than expected, since told[0] is read next and would not exist in an
        // empty list.
        ASSERT_EQ(told.size(), 1u) << advice;
        EXPECT_THAT(told[0], HasSubstr(advice));
        EXPECT_THAT(told[0], HasSubstr(files.DataFolder().string()));
    }
    // Saving works again here, so nothing more may be told.
    EXPECT_THAT(PlayThroughSaves(*this, 1), testing::IsEmpty());
}

TEST_F(SaveTrouble, ANoticeThatWaitsBehindAnotherPopupIsNotLostWithItsScene) {
    log.Allow("Unable to save dictionary");
    // Opened before the failure, so that the notice has to queue behind it.
    PopupManager::Instance()->RequestPopup(SettingsPopupRequest());
    files.FailAfter(0, FileProblem::DiskFull, true);
    Wait(KVBAutoSaver::SaveInterval + 1);
    ASSERT_TRUE(Sight::Find("\"Your city is not being saved\"").empty());
    // From here on saves succeed. A notice seen later can only be the one that was waiting when
    // the scene was replaced.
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
    // Two runs on successive days leave a second save file, Data2, as the newest. The clock moves
    // on after the second run too, so the third starts on yet another day.
    for (int day = 0; day < 2; ++day) {
        installation.Run([](HeadlessEngine& engine) { Playing::StartToCity(engine); });
        installation.options.now = installation.options.now.AddDays(1);
    }
    const Platform::Path newest = installation.options.dataFolder / "Storage/Player/Game/Data2";
    // Read straight from the disk, past the engine's own file access, for which the failure is set
    // up below.
    const std::string before = Platform::PosixFiles(installation.options.dataFolder).Read(newest);

    installation.Run([&](HeadlessEngine& engine) {
        engine.log.Allow("Unable to load dictionary to " + newest.string());
        // Set before the city is started, because that is when the save is read.
        engine.files.MakeUnreadable(newest, FileProblem::AccessDenied);
        Playing::StartToCity(engine);
        // Playing through two saves gives the game the chance to overwrite the unreadable file;
        // the comparison after the run shows that it did not.
        const std::vector<std::string> told = PlayThroughSaves(engine, 2);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_THAT(told[0], HasSubstr("It saves beside this one and not over it"));
        EXPECT_THAT(told[0], HasSubstr(newest.string()));
    });
    EXPECT_EQ(Platform::PosixFiles(installation.options.dataFolder).Read(newest), before);
}

TEST(SaveTroubleOnLoading, ACityWhoseFolderCannotBeListedIsToldOfAndKeptAsItWas) {
    Installation installation;
    installation.Run([](HeadlessEngine& engine) { Playing::StartToCity(engine); });
    const Platform::Path city = installation.options.dataFolder / "Storage/Player/Game";
    // Maps file names to their bytes, so the comparison notices an added or missing file as well
    // as a changed one.
    const auto contents = [&] {
        std::map<std::string, std::string> contents;
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(city))
            contents[entry.path().filename()] = Platform::PosixFiles(installation.options.dataFolder).Read(entry);
        return contents;
    };
    const std::map<std::string, std::string> before = contents();
    // Guards the comparison at the end, which would prove nothing if the folder had been empty
    // from the start.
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
        // The save made on leaving fails while nobody is looking. Writing works again before play
        // goes on, so the popup found afterwards must stem from that save.
        engine.Away(5);
        engine.files.StopFailing();
        const std::vector<std::string> told = PlayThroughSaves(engine, 1);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_THAT(told[0], HasSubstr("Free some space"));
        // Left failing as the run ends, so the save on quitting meets it. Nothing is checked
        // afterwards: the run ending without an unexpected error is the test.
        engine.files.FailAfter(0, FileProblem::AccessDenied, true);
    });
}

constexpr std::string_view SaveNotice = "\"Your city is not being saved\"";

/// Waits for the notice that saving fails, and gives its texts.
std::string AwaitSaveNotice(HeadlessEngine& engine) {
    // Without a notice the result is empty, and the callers' search for the advice then fails with
    // it.
    if (!Sight::AwaitWithinReach(engine, SaveNotice))
        return {};
    std::string texts;
    for (const Sight::Seen& seen : Sight::All())
        texts += seen.text + '\n';
    return texts;
}

// Runs three ways in which the game itself removes the notice before the player has answered. Each
// goes through the same order: prepare, let a save fail, move on, return to the city, find the
// notice again, close it. Only that last step may count as having been told.
TEST_F(SaveTrouble, ANoticeThatTheGameTakesAwayUnansweredComesBackAndStaysUntilThePlayerClosesIt) {
    log.Allow("Unable to save dictionary");
    // The pause lets popups finish coming or going before the next step looks at the screen.
    const auto tap = [this](std::string_view what) {
        Playing::Tap(*this, what);
        Wait(0.7);
    };
    // Each closes the notice in another of the player's ways, after which it counts as told.
    const struct {
        const char* path;
        FileProblem problem;
        const char* advice;
        std::function<void()> beforeSave, afterSave, backToCity, answer;
    } paths[] = {
        {"buying a building from the shop", FileProblem::DiskFull, "Free some space",
         [&] {
             tap("Shop");
             tap("CommercialTab");
             tap("BakeryCard");
         },
         [&] { tap("CashButton"); }, [&] { tap("Cancel"); }, [&] { tap("\"OK\""); }},
        {"going to the bank for missing cash", FileProblem::AccessDenied, "Check the rights of this folder",
         [&] {
             // With an empty balance the spending of 1000 cash cannot be met, which brings up the
             // offer to go to the bank.
             KVBGameState::Instance()->SetBalance({});
             KVBGameState::Instance()->SpendCurrencies({TALMOEngine::Currencies::Cash, 1000});
             Wait(0.7);
         },
         [&] { tap("Bank"); }, [&] { tap("Close"); }, [&] { tap("Close"); }},
        {"another message put in its place", FileProblem::Other, "Check the disk", [] {},
         [&] {
             // Over the notice, and then in its place, as answers from elsewhere may come.
             KVBGameState::Instance()->SpendCurrencies({TALMOEngine::Currencies::Cash, 1000});
             Wait(0.7);
             PopupManager::Instance()->RequestPopup(GenericPopupRequest::GetInfoPopup(
                 KVB::Translation::Localization::Literal("Meanwhile"), {}, {}, true, false));
             Wait(0.7);
         },
         [&] { tap("Close"); },
         [&] {
             Press(Platform::Key::Back);
             Wait(0.7);
         }},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.path);
        path.beforeSave();
        // Each path brings its own problem, since a kind the player has already closed would not
        // be told again.
        files.FailAfter(0, path.problem, true);
        Wait(KVBAutoSaver::SaveInterval + 1);
        path.afterSave();
        // It waits for the city, rather than getting in the way of what the player went on to.
        EXPECT_TRUE(Sight::Find(SaveNotice).empty());
        path.backToCity();

        EXPECT_THAT(AwaitSaveNotice(*this), HasSubstr(path.advice));
        // Left alone for five seconds, the notice must still be there and not be taken away a
        // second time.
        Wait(5);
        EXPECT_THAT(AwaitSaveNotice(*this), HasSubstr(path.advice));
        // If the notice is missing, the checks above have already failed, and answering would tap
        // at something else.
        if (!Sight::Find(SaveNotice).empty())
            path.answer();
        // Writing still fails during these two saves, so silence means that the player's answer
        // was remembered. That is why the failure is lifted only afterwards.
        EXPECT_THAT(PlayThroughSaves(*this, 2), testing::IsEmpty());
        files.StopFailing();
    }
}

} // namespace
