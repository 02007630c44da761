/*
 * Exercises saving and loading on a test file system that can be told to fail at a chosen
 * operation. The fixture is itself the storage controller: each Serialize writes the next number
 * into the tree, so the number read back from disk tells which save survived. The auto saver tests
 * use the same counter to see when it asks for a save.
 */
#include "packages/save_game/SaveFile.h"

#include "packages/save_game/AutoSaver.h"
#include "support/EngineTest.h"

namespace {

using namespace SaveGame;
using Platform::FileProblem;
using testing::ElementsAre;
using testing::HasSubstr;

class SaveFileTest : public Support::EngineTest, public IStorageController {
protected:
    /// Each save holds the next number.
    SaveFile& Serialize() override {
        file.Root().Set("number", ++saves);
        return file;
    }
    // Loads afresh from disk, past the tree held in memory; a missing file or number reads as 0.
    int NumberOnDisk() const { return SaveFile::TryLoad(path).Root().Get("number", 0); }

    const Platform::Path path = files.DataFolder() / "cache/promo";
    SaveFile file = SaveFile::New(path);
    int saves = 0;
};

TEST_F(SaveFileTest, AMissingFileIsEmptyAndASaveLeavesOneFile) {
    EXPECT_EQ(NumberOnDisk(), 0);
    Serialize().Save();
    // A leftover backup must not win over the main file when loading, and the next save must clear
    // it away.
    files.Write(path.string() + "_back", "stale");
    EXPECT_EQ(NumberOnDisk(), 1);
    EXPECT_EQ(SaveFile::TrySave(path, Serialize().Root()).Error(), SaveError::None);
    EXPECT_EQ(NumberOnDisk(), 2);
    EXPECT_THAT(files.List(path.parent_path()), ElementsAre("promo"));
}

TEST_F(SaveFileTest, WhicheverOperationOfASaveFailsTheOldOrTheNewTreeLoads) {
    for (const bool crashes : {false, true}) {
        int operation = 0;
        // Each round first saves without trouble, then lets the next save fail one operation later
        // than the round before. The loop ends when the failure point lies beyond the last
        // operation, so every step has failed once.
        do {
            ASSERT_EQ(Serialize().Save(), SaveError::None);
            files.FailAfter(operation++, FileProblem::DiskFull, crashes);
            Serialize().Save();
            files.StopFailing();
            EXPECT_EQ(file.Error(), files.HasFailed() ? SaveError::DiskFull : SaveError::None);
            // The older number is accepted only if something failed; otherwise the new one must be
            // there.
            EXPECT_THAT(NumberOnDisk(), testing::AnyOf(saves, saves - files.HasFailed())) << operation;
        } while (files.HasFailed());
        // Guards against a loop that ended after hardly any operation was tried.
        EXPECT_GT(operation, 4);
    }
}

TEST_F(SaveFileTest, AFileThatCannotBeReadIsReportedAndThenReplaced) {
    Serialize().Save();
    files.FailAfter(1, FileProblem::AccessDenied, false);
    EXPECT_EQ(file.Load(), SaveError::CreateDirectoryUnauthorizedException);
    // A failed load leaves the tree in memory as it was.
    EXPECT_EQ(file.Root().Get("number", 0), 1);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Unable to load " + path.string() + ": Failed to open")));

    files.Write(path, "]\x01n");
    SaveFile failed = SaveFile::TryLoad(path);
    EXPECT_EQ(failed.Error(), SaveError::Unknown);
    EXPECT_FALSE(failed.HasRoot());
    // An object whose load failed has no tree to write, so Save hands the load error back.
    // LoadOrNew starts an empty tree instead, which replaces the unreadable file.
    EXPECT_EQ(failed.Save(), SaveError::Unknown);
    EXPECT_EQ(SaveFile::LoadOrNew(path).Save(), SaveError::None);
    EXPECT_EQ(NumberOnDisk(), 0);
}

TEST_F(SaveFileTest, TheAutoSaverSavesOnPauseAndAFullIntervalAfterResuming) {
    const AutoSaver saver(*this, "Promo", 10);
    Wait(9);
    EXPECT_EQ(saves, 0);
    Wait(2);
    EXPECT_EQ(NumberOnDisk(), 1);
    Away(100);
    Away(100);
    Wait(9);
    // Each of the two absences saved once, making 3. The interval starts over on return, so 9 of
    // 10 seconds are not enough.
    EXPECT_EQ(saves, 3);
    Wait(2);
    EXPECT_EQ(saves, 4);
    Engine::Application::Shutdown();
    // Shutting down saves once more without waiting for the interval.
    EXPECT_EQ(NumberOnDisk(), 5);
}

TEST_F(SaveFileTest, AReleasedAutoSaverStopsAtOnce) {
    AutoSaver saver(*this, "Promo", 1);
    saver.Release();
    Away(5);
    Wait(5);
    EXPECT_EQ(saves, 0);
}

} // namespace
