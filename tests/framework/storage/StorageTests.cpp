/*
 * Checks how trees of saved values, one per lifetime, travel between memory and numbered files in
 * a test data folder. Many of the tests play some simulated days, which leaves Data1, Data2 and so
 * on with a known level in each, then spoil files or make file operations fail, and load again to
 * see from the level which file won. The clock, the file layer and the log come from the engine
 * fixture and are steered by the tests. The cache has to be cleared before a load, since otherwise
 * the tree still in memory would answer.
 */
#include "framework/storage/Storage.h"

#include "base/save/SaveCodec.h"
#include "base/save/StorableContainers.h"
#include "support/Bounded.h"
#include "support/EngineTest.h"

#include <map>
#include <sys/stat.h>

namespace {

using Platform::FileProblem;
using Platform::Path;
using TALMO::Storage::Storage;
using TALMO::Storage::StorageWarning;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using enum TALMO::Storage::StorageLifecycle;

class StorageTest : public Support::EngineTest {
protected:
    // Sets the level in memory before it saves, so whether the save worked shows only after a
    // Reload.
    void SaveLevel(int level) {
        Storage::Get(Game)->Root().Set("level", level);
        Storage::SaveLifecycle(Game);
    }
    /// One save a day, with the day's number for the level.
    void PlayDays(int count) {
        // The clock moves before each save, so on an empty folder a count of 3 leaves Data1, Data2
        // and Data3 with the levels 1, 2 and 3, each begun a day after the one before.
        for (int day = 1; day <= count; ++day) {
            clocks.utcNow = clocks.utcNow.AddDays(1);
            SaveLevel(day);
        }
    }
    /// What the next start finds; 0 for a new game.
    static int Reload() {
        Storage::ClearStorageCache();
        return Storage::Get(Game)->Root()["level"].ToInt32();
    }

    // Built from a member of the base class, which is constructed before this field.
    const Path folder = files.DataFolder() / "Storage/Player/Game";
};

TEST_F(StorageTest, EachLifetimeThatWasUsedGoesToItsFolderAndComesBack) {
    // The number of the lifetime serves as its id, so a tree that came back from the wrong folder
    // would be noticed.
    for (const auto lifecycle : {Forever, Player, Game, Session, Purchases})
        Storage::Get(lifecycle)->Root().Set("id", static_cast<int>(lifecycle));
    Storage::SaveAll();
    Storage::ClearStorageCache();

    // Four folders for five lifetimes: Session has none. Storage and Storage/Player also contain
    // the folders of other lifetimes, which the list of files leaves out.
    for (const char* path : {"Storage", "Storage/Player", "Storage/Player/Game", "Storage/P"})
        EXPECT_THAT(files.List(files.DataFolder() / path), ElementsAre("Data1")) << path;
    for (const auto lifecycle : {Forever, Player, Game, Purchases})
        EXPECT_EQ(Storage::Get(lifecycle)->Root().At("id"), static_cast<int>(lifecycle));
    // A session lives in memory only, so clearing the cache ends it.
    EXPECT_THAT(Storage::Get(Session)->Root(), IsEmpty());
    EXPECT_EQ(Storage::Get(Game)->UpdateTimestamp(), clocks.utcNow);
}

TEST_F(StorageTest, ANewFileBeginsADayEitherSideOfTheCurrentOne) {
    // A file covers less than 24 hours before or after the moment it was begun. Data1 is begun at
    // hour 0 and still takes the save at hour 23; hour 24 begins Data2. Going back 23 hours stays
    // within Data2, and one more hour back makes a full day, which begins Data3.
    for (const auto& [hours, version] : {std::pair(0, 1), {23, 1}, {1, 2}, {-23, 2}, {-1, 3}}) {
        clocks.utcNow = clocks.utcNow.AddHours(hours);
        SaveLevel(1);
        EXPECT_EQ(Storage::Get(Game)->Version(), version) << hours;
    }
    EXPECT_THAT(files.List(folder), ElementsAre("Data1", "Data2", "Data3"));
}

TEST_F(StorageTest, KeepsTheFourteenNewestFilesAndLoadsTheHighestNumber) {
    PlayDays(20);
    // On the same day as the twentieth save, so it goes into Data20 and begins no new file. The
    // fourteen newest are then Data7 to Data20.
    SaveLevel(21);
    EXPECT_EQ(files.List(folder).size(), 14u);
    EXPECT_TRUE(files.Exists(folder / "Data7"));

    // Neither name is a numbered save: the first is logged and passed over, the second is passed
    // over without a word and is not taken for number 21. Numbers have to be compared as numbers,
    // since as text Data9 would come after Data20.
    files.Write(folder / "DataX", "?");
    files.Write(folder / "tmp_Data21", "?");
    EXPECT_EQ(Reload(), 21);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("fileVersion of DataX: "), "Unable to parse fileVersion of DataX"));
}

TEST_F(StorageTest, ADamagedNewestFileFallsBackToTheOneBefore) {
    PlayDays(3);
    const std::string whole = files.Read(folder / "Data3");
    // A whole dictionary, but its version is a floating-point number and it has no creation time,
    // so the tree cannot be set up from it.
    const std::string badBookkeeping = Save::SerializeObject(Save::NewDictionary({{"~Version~", 3.0}}));
    // From no bytes at all, through a file that lacks its last byte, to a file that decodes well
    // but holds a plain 7 instead of a dictionary.
    for (const std::string& damaged : {std::string(), whole.substr(0, whole.size() - 1), std::string("garbage"),
                                       Save::SerializeObject(7), badBookkeeping}) {
        files.Write(folder / "Data3", damaged);
        EXPECT_EQ(Reload(), 2);
        // The tree takes the number of the file it really came from, which decides where the next
        // save goes.
        EXPECT_EQ(Storage::Get(Game)->Version(), 2);
        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Unable to load dictionary to " + (folder / "Data3").string()),
                                            "Failed to load file! Will try to load a backup!"));
    }
}

TEST_F(StorageTest, PruningSparesTheOnlyGoodFile) {
    log.Allow("Unable to");
    PlayDays(14);
    // Leaves Data1 as the only file that loads, which is also the one with the lowest number and
    // so the first that pruning by number would pick.
    for (int version = 2; version <= 14; ++version)
        files.Write(folder / fmt::format("Data{}", version), "garbage");
    ASSERT_EQ(Reload(), 1);
    // Cuts the save off after two operations. Data1 was begun 13 days ago, so this save begins
    // another file, and Data1 must still be there while that file is not yet complete.
    files.FailAfter(2, FileProblem::DiskFull, true);
    SaveLevel(2);
    files.StopFailing();
    EXPECT_EQ(Reload(), 1);
}

TEST_F(StorageTest, WhicheverOperationOfASaveFailsTheOldOrTheNewStateLoads) {
    log.Allow("Unable to save dictionary");
    PlayDays(14);
    int level = 14;
    // With 0 days each save rewrites the file of the day; with 1 it begins a new file, and as
    // fourteen are there already, it also has to prune.
    for (const int daysBetweenSaves : {0, 1}) {
        for (const bool crashes : {false, true}) {
            // The number of operations let through before the failure. It grows by one each round,
            // so the failure moves through the whole save until a save ends before reaching it.
            int operation = 0;
            do {
                clocks.utcNow = clocks.utcNow.AddDays(daysBetweenSaves);
                // Empties the log, so that the counts below concern this round alone.
                log.Take();
                files.FailAfter(operation++, FileProblem::Other, crashes);
                SaveLevel(level + 1);
                files.StopFailing();
                // A logged failure means that the old level must load, silence that the new one
                // must: from 14, a save of 15 that logs its failure leaves 14 expected, and one
                // that does not raises it to 15.
                level += log.Count("Unable to save dictionary") == 0;
                ASSERT_EQ(Reload(), level) << "operation " << operation;
                ASSERT_EQ(log.Count("Failed to load"), 0);
            } while (files.HasFailed());
            // Guards against a loop that tests too little: the last round is the one without a
            // failure, so at least four saves were broken before it.
            EXPECT_GT(operation, 4);
        }
    }
}

TEST_F(StorageTest, WarnsOfEachKindOfFailureToSave) {
    // These count the file operations that still succeed, and so pick the step of the save that
    // fails.
    constexpr int BeforeTheFolder = 1;
    constexpr int BeforeTheWrite = 2;
    log.Allow("Unable to save dictionary to Storage/Player/Game/Data1");
    // Makes the folder and the first file, so each save below starts from the same state.
    SaveLevel(1);
    // Refused access gives the same warning whether it hits the folder or the write, and so does a
    // full disk. The first row names std::tuple because the element type cannot be deduced from
    // bare braces.
    for (const auto& [operations, problem, warning] :
         {std::tuple(BeforeTheWrite, FileProblem::AccessDenied, StorageWarning::CreateDirectoryUnauthorizedException),
          {BeforeTheWrite, FileProblem::DiskFull, StorageWarning::DiskFull},
          {BeforeTheFolder, FileProblem::AccessDenied, StorageWarning::CreateDirectoryUnauthorizedException},
          {BeforeTheFolder, FileProblem::Other, StorageWarning::SaveFailed},
          {BeforeTheFolder, FileProblem::DiskFull, StorageWarning::DiskFull}}) {
        files.FailAfter(operations, problem, false);
        SaveLevel(2);
        EXPECT_TRUE(files.HasFailed());
        // The latest failure counts: the third row brings back the warning of the first after a
        // full disk came in between.
        EXPECT_EQ(Storage::Warning(), warning);
    }
    // Five failures leave three entries, since a kind that came up before is not added again.
    EXPECT_THAT(Storage::Warnings(), ElementsAre(StorageWarning::CreateDirectoryUnauthorizedException,
                                                 StorageWarning::DiskFull, StorageWarning::SaveFailed));
}

TEST_F(StorageTest, ANewestFileThatCannotBeReadIsNeverReplacedNorPruned) {
    enum class Spoiled { AccessDenied, BadSector, Folder, Damaged };
    log.Allow("Unable to load dictionary to");
    const Path newest = folder / "Data3";
    // Reads a file directly, past the storage and its cache; -1, which no test saves as a level,
    // stands for a missing file or a folder.
    const auto levelIn = [&](const char* name) {
        if (!std::filesystem::is_regular_file(folder / name))
            return -1;
        return Save::DeserializeObject(files.Read(folder / name)).As<Save::DictionaryPtr>()->At("level").ToInt32();
    };
    // The damaged file first, since a run remembers every file that it could not read.
    for (const Spoiled spoiled : {Spoiled::Damaged, Spoiled::AccessDenied, Spoiled::BadSector, Spoiled::Folder}) {
        SCOPED_TRACE(static_cast<int>(spoiled));
        std::filesystem::remove_all(folder);
        // Without this the tree of the round before would stay in memory after its folder was
        // removed, and would go on with its numbers.
        Storage::ClearStorageCache();
        PlayDays(3);
        const std::string before = files.Read(newest);
        switch (spoiled) {
        case Spoiled::AccessDenied: files.MakeUnreadable(newest, FileProblem::AccessDenied); break;
        case Spoiled::BadSector: files.MakeUnreadable(newest, FileProblem::Other); break;
        case Spoiled::Folder:
            std::filesystem::remove(newest);
            std::filesystem::create_directory(newest);
            break;
        case Spoiled::Damaged: files.Write(newest, "garbage"); break;
        }
        ASSERT_EQ(Reload(), 2);

        // A day after Data2 was begun, its tree begins the next number.
        SaveLevel(10);
        // These bytes could be read and are known to be no city, so the number 3 is free again and
        // the save replaces the file.
        if (spoiled == Spoiled::Damaged) {
            EXPECT_EQ(levelIn("Data3"), 10);
            EXPECT_THAT(Storage::UnreadableFiles(), Not(Contains(newest)));
            continue;
        }
        // Number 3 would be next after Data2, but it belongs to a file that may hold a newer city,
        // so the save moves on to 4.
        EXPECT_EQ(levelIn("Data4"), 10);
        // More days than files are kept, so a file as low as number 3 would be pruned if it were
        // treated like the others.
        PlayDays(Storage::OldVersionCount + 2);
        // Has to come before the file is read below, as the injected failure would hit that read
        // too.
        files.StopFailing();
        if (spoiled == Spoiled::Folder)
            EXPECT_TRUE(std::filesystem::is_directory(newest));
        else
            EXPECT_TRUE(files.Exists(newest) && files.Read(newest) == before);
        EXPECT_EQ(Reload(), static_cast<int>(Storage::OldVersionCount) + 2);
        EXPECT_THAT(Storage::UnreadableFiles(), Contains(newest));
    }
}

// A pipe or a device where the newest city file should be is one more file that cannot be read: the city before it
// loads, and the entry is kept, saved beside and told of, however long the city is played.
TEST_F(StorageTest, ThePipeOrDeviceOfTheNewestCityIsKeptAndTheCityBeforeItLoads) {
    // Opening a pipe that has no writer can block, and reading /dev/zero never ends, so the steps
    // that could touch the entry run inside Bounded and hand back one string to compare.
    const Path newest = folder / "Data3";
    for (const bool isPipe : {true, false}) {
        SCOPED_TRACE(isPipe ? "pipe" : "link to /dev/zero");
        std::filesystem::remove_all(folder);
        Storage::ClearStorageCache();
        PlayDays(3);
        std::filesystem::remove(newest);
        if (isPipe)
            ASSERT_EQ(::mkfifo(newest.c_str(), 0600), 0);
        else
            std::filesystem::create_symlink("/dev/zero", newest);

        EXPECT_EQ(Support::Bounded([&] {
                      const int loaded = Reload();
                      SaveLevel(10);
                      const int saved = Reload();
                      PlayDays(Storage::OldVersionCount + 2);
                      // Listed once, although the storage has been loaded twice by then.
                      const bool isTold = std::ranges::count(Storage::UnreadableFiles(), newest) == 1;
                      return fmt::format("loaded {}, then {}, then {}, told: {}", loaded, saved, Reload(), isTold);
                  }),
                  fmt::format("loaded 2, then 10, then {}, told: true", Storage::OldVersionCount + 2));
        // Looks at the entry itself instead of what a link points to, so a file put in its place
        // would be noticed.
        if (isPipe)
            EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(newest)));
        else
            EXPECT_TRUE(std::filesystem::is_symlink(newest) && std::filesystem::read_symlink(newest) == "/dev/zero");
    }
}

TEST_F(StorageTest, TheSaveBesideAFileThatCannotBeReadTakesANumberThatLoads) {
    log.Allow("Unable to load dictionary to");
    // No save carries a number from the highest a tree may hold on, so none is above it, and none goes onto a file
    // that may hold a newer city.
    struct Case {
        /// Folders, which stand for files that cannot be read.
        std::vector<std::string> unreadable;
        /// A whole city in the file just below the highest.
        bool wholeBelowTheHighest = false;
    };
    // 2147483647 is the largest signed 32-bit number. The cases block it, the number below it, a
    // number far beyond it, or leave a whole city right below it, where counting up by one finds
    // no number to use.
    for (const auto& [unreadable, wholeBelowTheHighest] :
         {Case{{"Data2147483647"}}, Case{{"Data99999999999"}}, Case{{"Data2147483646", "Data99999999999"}},
          Case{{"Data2147483646", "Data2147483647"}}, Case{{"Data2147483647"}, true}}) {
        SCOPED_TRACE(fmt::format("{} {}", fmt::join(unreadable, ", "), wholeBelowTheHighest));
        std::filesystem::remove_all(folder);
        Storage::ClearStorageCache();
        PlayDays(3);
        for (const std::string& name : unreadable)
            std::filesystem::create_directory(folder / name);
        // Holds level 3 like Data3, so the same check fits every case, and carries the number of
        // its own name and the current time as its creation.
        if (wholeBelowTheHighest)
            files.Write(
                folder / "Data2147483646",
                Save::SerializeObject(Save::NewDictionary(
                    {{"level", 3}, {"~Version~", std::int64_t{2147483646}}, {"~Creation~", clocks.utcNow.Ticks()}})));
        ASSERT_EQ(Reload(), 3);
        // The first save falls on the day of the loaded file, the other two on later days, so both
        // rewriting and beginning a file are tried; each must be the one that loads next.
        for (const int level : {10, 11, 12}) {
            SaveLevel(level);
            EXPECT_EQ(Reload(), level);
            clocks.utcNow = clocks.utcNow.AddDays(1);
        }
        // With a single blocked entry the numbering simply goes on from the loaded Data3, however
        // high that entry's number is.
        if (unreadable.size() == 1 && !wholeBelowTheHighest) {
            EXPECT_TRUE(files.Exists(folder / "Data4"));
        }
    }

    // With every number that a save may take held by such a file, nothing is written.
    log.Allow("Unable to save dictionary to");
    std::filesystem::remove_all(folder);
    files.CreateFolder(folder);
    files.Write(folder / "Data", "a city");
    // The file without a number is the last name a save would turn to, as the message below shows;
    // refusing access to it leaves no name to write to.
    files.MakeUnreadable(folder / "Data", FileProblem::AccessDenied);
    for (const char* name : {"Data2147483646", "Data2147483647"})
        std::filesystem::create_directory(folder / name);
    ASSERT_EQ(Reload(), 0);
    // Drops what loading logged, so that only the save is counted.
    log.Take();
    SaveLevel(1);
    EXPECT_EQ(log.Count("Unable to save dictionary to Storage/Player/Game/Data: "), 1);
    files.StopFailing();
    EXPECT_EQ(files.Read(folder / "Data"), "a city");
}

/// How the city's folder is there but cannot be listed; none for a file in its place.
class UnlistableFolder : public StorageTest, public testing::WithParamInterface<std::optional<FileProblem>> {
protected:
    /// Every file of the folder, by name.
    std::map<std::string, std::string> Contents() {
        // Sorted by name, so two snapshots compare equal whatever order the directory gives its
        // entries in.
        std::map<std::string, std::string> contents;
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
            contents[entry.path().filename()] = files.Read(entry.path());
        return contents;
    }

    const Path aside = files.DataFolder() / "aside";
};

TEST_P(UnlistableFolder, ThatLoadingMeetsKeepsEveryFileAsItWasForTheRestOfTheRun) {
    const std::optional<FileProblem> problem = GetParam();
    PlayDays(3);
    const std::map<std::string, std::string> before = Contents();
    // Either the listing fails, or the folder is moved aside and a plain file takes its path. Both
    // come after the three days, so there is a city to lose.
    if (problem) {
        files.MakeUnlistable(folder, *problem);
    } else {
        std::filesystem::rename(folder, aside);
        files.Write(folder, "not a folder");
    }
    // Looks like a new game although three files exist. Saving now could overwrite Data1 or prune
    // the others, as it is unknown which numbers are taken, so the days that follow must write
    // nothing.
    EXPECT_EQ(Reload(), 0);
    PlayDays(Storage::OldVersionCount + 2);
    EXPECT_THAT(Storage::UnlistedFolders(), ElementsAre(folder));
    // Forgotten and made again, it is still left alone.
    Storage::NewGame();
    PlayDays(2);

    files.StopFailing();
    // Puts the real folder back before the comparison; the plain file must have been left alone
    // too.
    if (!problem) {
        EXPECT_EQ(files.Read(folder), "not a folder");
        std::filesystem::remove(folder);
        std::filesystem::rename(aside, folder);
    }
    EXPECT_EQ(Contents(), before);
    // Loading is never held back, so the next start, which can list the folder, finds the city.
    EXPECT_EQ(Reload(), 3);
}

INSTANTIATE_TEST_SUITE_P(Storage, UnlistableFolder,
                         testing::Values(FileProblem::AccessDenied, FileProblem::Other, std::nullopt));

TEST_F(StorageTest, ATreeThatCannotBeEncodedCostsOnlyItsOwnSave) {
    // A storable type that the codec was never told of, so encoding a tree that contains it fails.
    struct Unregistered final : Save::StorableList<bool> {};
    Storage::Get(Forever)->Root().Set("bad", Unregistered());
    Storage::Get(Game)->Root().Set("level", 5);
    Storage::SaveAll();
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Unable to save dictionary to Storage/Data1")));
    // Encoding fails before the disk is involved, so the player is not warned, and the Game tree
    // of the same SaveAll is still written.
    EXPECT_EQ(Storage::Warning(), StorageWarning::None);
    EXPECT_EQ(Reload(), 5);
}

TEST_F(StorageTest, ANewGameDeletesTheCityAndNothingElse) {
    PlayDays(3);
    Storage::Get(Player)->Root().Set("music", false);
    // Keeps the old tree alive after the new game has replaced it, as code that held on to it
    // would.
    const std::shared_ptr<Storage> old = Storage::Get(Game);
    int announced = 0;
    // Handlers run when the files are gone and the new tree is in place, so they can already fill
    // it.
    Storage::NewGameEvent() += [&] {
        ++announced;
        EXPECT_THAT(files.List(folder), IsEmpty());
        EXPECT_THAT(Storage::Get(Game)->Root(), IsEmpty());
    };
    Storage::NewGame();
    EXPECT_EQ(announced, 1);

    // The old tree is no longer among those saved: if it were, the reload would find 9 instead of
    // a new game.
    old->Root().Set("level", 9);
    Storage::SaveAll();
    EXPECT_EQ(Reload(), 0);
    EXPECT_EQ(Storage::Get(Player)->Root().At("music"), false);
}

TEST_F(StorageTest, ANewSessionOrPlayerStartsEmpty) {
    Storage::Get(Session)->Root().Set("seen", true);
    Storage::NewSession();
    EXPECT_THAT(Storage::Get(Session)->Root(), IsEmpty());

    // Gives this player a file, so that the last check can tell that the first change kept it.
    Storage::SaveLifecycle(Player);
    Storage::ChangePlayer("..", false);
    EXPECT_THAT(Storage::Get(Player)->Root(), IsEmpty());
    Storage::SaveLifecycle(Player);
    // The dots are percent-encoded; taken as they are, the name would lead out of the Storage
    // folder.
    EXPECT_TRUE(files.Exists(files.DataFolder() / "Storage/%2E%2E/Data1"));
    // The flag decides about the player being left: true deletes that storage, while the false
    // above kept it.
    Storage::ChangePlayer("Player", true);
    EXPECT_FALSE(Storage::HasStorageForPlayer(".."));
    EXPECT_TRUE(Storage::HasStorageForPlayer("Player"));
}

TEST_F(StorageTest, GetDictionaryGivesTheStoredNodeInPlaceOfAnyOtherValue) {
    const std::shared_ptr<Storage> storage = Storage::Get(Game);
    storage->Root().Set("record", 1);
    // The 1 is replaced by a dictionary inside the tree, and later calls give that same node, so
    // the value set here is found again.
    storage->GetDictionary("record")->Set("a", 2);
    storage->GetDictionary("")->Set("a", 3);
    EXPECT_EQ(storage->GetDictionary("record")->At("a"), 2);
    EXPECT_EQ(storage->Root().size(), 1u);
}

TEST_F(StorageTest, RecordsOfRetiredFeaturesLoadQuietlyAndLoseTheirState) {
    using namespace std::string_literals;
    // No save has made the folder yet, and the file is written straight into it.
    files.CreateFolder(folder);
    files.Write(folder / "Data1", "{\x01$\x03old@$\x0EVisitingIsland{\x01$\x01x1"s);
    // The record still loads as an object, so the tree around it stays whole, but it gives back
    // nothing of what it held.
    EXPECT_THAT(*Storage::Get(Game)->Root().At("old").As<Save::StorablePtr>()->ToStorage(), IsEmpty());
}

TEST(Storage, ComparesVersionsNumberByNumber) {
    // As text 2.10.0 would come before 2.9.3. A version that does not parse, such as one with two
    // numbers or with nothing after its letter, counts as new enough.
    for (const char* version : {"2.9.3p1", "2.10.0", "3.0.0", "unknown", "1.2", "1.2.3p"})
        EXPECT_TRUE(Storage::EngineVersionIsAtLeast(version, 2, 9, 3, 1)) << version;
    // No patch number counts as less than 1; otherwise the first differing number decides, so the
    // 20 in 1.20.30 does not help.
    for (const char* version : {"2.9.3", "2.9.2f7", "1.20.30"})
        EXPECT_FALSE(Storage::EngineVersionIsAtLeast(version, 2, 9, 3, 1)) << version;
}

} // namespace
