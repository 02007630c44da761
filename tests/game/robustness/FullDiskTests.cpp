#include "base/save/SaveCodec.h"
#include "framework/storage/SaveFolder.h"
#include "framework/storage/Storage.h"
#include "game/world/IsometricIsland.h"
#include "support/EngineTest.h"
#include "support/Playing.h"

namespace {

using Platform::FileProblem;
using TALMO::Storage::Storage;
using TALMO::Storage::StorageLifecycle;

constexpr std::string_view MarkKey = "FullDiskTestMark";

class FullDisk : public Support::EngineTest, public testing::WithParamInterface<FileProblem> {
protected:
    FullDisk() { Support::Playing::StartToCity(*this); }

    static void Mark(int mark) { Storage::Get(StorageLifecycle::Game)->Root().Set(MarkKey, mark); }

    /// What the newest file of the city holds, as the next start would read it; -1 for a file that cannot be read.
    int MarkOnDisk() {
        const Platform::Path folder = "Storage/Player/Game";
        const std::vector<std::string> names =
            TALMO::Storage::SaveFolder(folder).ListSaveFiles().value_or(std::vector<std::string>());
        if (names.empty())
            return -1;
        try {
            const Save::Value root = Save::DeserializeObject(files.Read(files.DataFolder() / folder / names.back()));
            const Save::Value* mark = root.As<Save::DictionaryPtr>()->Find(MarkKey);
            return mark ? mark->Try<int>().value_or(-1) : 0;
        } catch (const std::exception&) {
            return -1;
        }
    }

    /// Plays on for a while, in which the game saves by itself, and moves the view about.
    void PlayOn(double seconds) {
        for (double played = 0; played < seconds; played += 5) {
            Drag({900, 400}, {500, 300});
            Wait(5);
        }
    }
};

TEST_P(FullDisk, PlayGoesOnTheLastSaveStaysWholeAndSavingResumes) {
    log.Allow("Unable to");
    Mark(1);
    TALMO::Storage::Storage::SaveAll();
    ASSERT_EQ(MarkOnDisk(), 1);

    files.FailAfter(0, GetParam(), true);
    Mark(2);
    PlayOn(2 * 60);
    files.StopFailing();
    EXPECT_GT(log.Count("Unable to save dictionary"), 0) << "the failure was not logged";
    EXPECT_EQ(MarkOnDisk(), 1) << "the last good save was lost";
    const TALMOEngine::IsometricIsland* island = TALMOEngine::IsometricIsland::Current();
    EXPECT_TRUE(island && island->HasGridDeserialized()) << "the city is gone";

    // The game's own minute of autosave, with room for its timer.
    log.Take();
    PlayOn(65);
    EXPECT_EQ(MarkOnDisk(), 2) << "saving did not resume";
    EXPECT_EQ(log.Count("Unable to save"), 0);
}

INSTANTIATE_TEST_SUITE_P(AndAFolderThatCannotBeWritten, FullDisk,
                         testing::Values(FileProblem::DiskFull, FileProblem::AccessDenied),
                         [](const testing::TestParamInfo<FileProblem>& problem) {
                             return problem.param == FileProblem::DiskFull ? "DiskFull" : "AccessDenied";
                         });

} // namespace
