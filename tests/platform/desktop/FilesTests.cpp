/*
 * Exercises reading, writing, listing and locking on a real file system, inside a temporary
 * folder. Failures surface as FileError, and the tests compare the FileProblem it carries or a
 * text made from it. Some faults come from Linux device and proc files, others from pipes and
 * links made on the spot or from Support::FailingFiles when told to fail. Operations that might
 * block on a pipe or an endless device run inside Support::Bounded.
 */
#include "platform/desktop/InstanceLock.h"
#include "support/Bounded.h"
#include "support/FailingFiles.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace {

using namespace Platform;
using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class FilesTest : public testing::Test {
protected:
    // Gives nullopt when the operation succeeds, so a missing failure shows as a mismatch.
    // Exceptions other than FileError pass through and fail the test.
    static std::optional<FileProblem> ProblemWith(const std::function<void()>& operation) {
        try {
            operation();
            return std::nullopt;
        } catch (const FileError& error) {
            return error.Problem();
        }
    }

    // The order matters: folder is taken from temporary and files is built on folder, and members
    // are initialised as declared.
    Support::TemporaryFolder temporary;
    const Path folder = temporary.Path();
    Support::FailingFiles files{folder};
};

TEST_F(FilesTest, ReadsBackWhatWasLastWritten) {
    const std::string large = "\0\xFF\r\n"s + std::string(200'000, 'x');
    // Longest first, so that a write that failed to cut the old contents would leave a tail behind
    // the shorter ones.
    for (const std::string& bytes : {large, "shorter"s, ""s}) {
        files.Write(folder / "file", bytes);
        EXPECT_TRUE(files.Read(folder / "file") == bytes);
    }
}

TEST_F(FilesTest, ReadsAPartUpToTheFilesEnd) {
    const std::string bytes = std::string(100'000, 'a') + std::string(100'000, 'b');
    files.Write(folder / "file", bytes);
    // The second part straddles the change of letter and gives five of each. The third asks for
    // 100 bytes where 10 remain and gets those. Parts that start at the end or beyond it are empty
    // and no error.
    const struct {
        std::size_t from, length;
    } parts[] = {{0, 10}, {99'995, 10}, {199'990, 100}, {200'000, 5}, {300'000, 5}, {0, 1 << 20}};
    // substr throws when it starts past the end, so the start is capped: 300,000 becomes 200,000,
    // which yields an empty string.
    for (const auto& [from, length] : parts)
        EXPECT_TRUE(files.ReadPart(folder / "file", from, length) == bytes.substr(std::min(from, bytes.size()), length))
            << from << " " << length;

    EXPECT_EQ(ProblemWith([&] { files.ReadPart(folder / "missing", 0, 1); }), FileProblem::NotFound);
    // The file is there and readable, so the failure that follows comes from the injected problem
    // alone.
    files.FailAfter(0, FileProblem::Other, false);
    EXPECT_EQ(ProblemWith([&] { files.ReadPart(folder / "file", 0, 1); }), FileProblem::Other);
}

TEST_F(FilesTest, ListsFilesAloneAndInOrder) {
    // Creates the whole chain at once. Only "a" may show up in ListAll below, as neither listing
    // goes into subfolders.
    files.CreateFolder(folder / "a/deep/folder");
    for (const char* name : {"c", "b", "gone", "B"})
        files.Write(folder / name, "");
    files.Delete(folder / "gone");
    // Deleting a file that does not exist is no error.
    files.Delete(folder / "never there");

    // Names are ordered by character code, so capital B (66) comes before small b (98).
    EXPECT_THAT(files.List(folder), ElementsAre("B", "b", "c"));
    EXPECT_THAT(files.ListAll(folder), ElementsAre("B", "a", "b", "c"));
    // A missing folder lists as empty, whereas reading a missing file throws NotFound.
    EXPECT_THAT(files.List(folder / "missing"), ElementsAre());
    EXPECT_THAT(files.ListAll(folder / "missing"), ElementsAre());
}

TEST_F(FilesTest, TellsWhatIsWrongWithTheDisk) {
    files.Write(folder / "file", "");

    // Linux answers every write to /dev/full with "no space left", which gives a full disk without
    // filling one.
    EXPECT_EQ(ProblemWith([&] { files.Write("/dev/full", "bytes"); }), FileProblem::DiskFull);
    // Not even root may read this one.
    EXPECT_EQ(ProblemWith([&] { files.Read("/proc/sys/vm/drop_caches"); }), FileProblem::AccessDenied);
    EXPECT_EQ(ProblemWith([&] { files.Read(folder / "missing"); }), FileProblem::NotFound);
    EXPECT_EQ(ProblemWith([&] { files.Move(folder / "missing", folder / "file"); }), FileProblem::NotFound);
    EXPECT_EQ(ProblemWith([&] { files.Read(folder); }), FileProblem::Other);
    // A regular file stands where a parent folder would have to be.
    EXPECT_EQ(ProblemWith([&] { files.CreateFolder(folder / "file/below"); }), FileProblem::Other);
}

TEST_F(FilesTest, TheProblemIsFoundBehindAnErrorThatWrapsIt) {
    try {
        try {
            files.Write("/dev/full", "bytes");
        } catch (const FileError&) {
            // Thrown inside the handler, so the FileError travels nested in the new Error, and
            // ProblemOf has to unwrap it.
            std::throw_with_nested(Error("Could not save."));
        }
        // Reached only if the write did not throw.
        FAIL();
    } catch (const Error& error) {
        EXPECT_EQ(ProblemOf(error), FileProblem::DiskFull);
    }
}

/// What failed, and what kind of problem it was.
std::string Described(const FileError& error) {
    // The value of the problem is the index, so the names must stand in the order of the
    // enumerators. A value past the last name makes at() throw.
    constexpr std::array names{"Other", "NotFound", "DiskFull", "AccessDenied"};
    return fmt::format("{} ({})", error.what(), names.at(static_cast<std::size_t>(error.Problem())));
}

// A pipe in a file's place would hold the read until something writes to it, and a device may have no end.
TEST_F(FilesTest, ReadsRegularFilesAloneAndLinksToThem) {
    namespace fs = std::filesystem;
    files.Write(folder / "file", "bytes");
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    files.CreateFolder(folder / "folder");
    for (const auto& [link, target] : {std::pair{"file link", folder / "file"},
                                       {"pipe link", folder / "pipe"},
                                       {"zeros", "/dev/zero"},
                                       {"random", "/dev/urandom"},
                                       {"folder link", folder / "folder"}})
        fs::create_symlink(target, folder / link);
    // Turns both outcomes into text, so one comparison tells a read from a refusal. The file holds
    // 5 bytes, so the whole read and the part of up to 10 give the same "read bytes".
    const auto reading = [&](const Path& file, bool whole) {
        return Support::Bounded([&] {
            try {
                return "read " + (whole ? files.Read(file) : files.ReadPart(file, 0, 10));
            } catch (const FileError& error) {
                return Described(error);
            }
        });
    };

    // Partial reads must refuse these too, although ten bytes of /dev/zero could be had at once:
    // the kind of file decides, not the amount asked for.
    for (const bool whole : {true, false}) {
        EXPECT_EQ(reading(folder / "file link", whole), "read bytes") << whole;
        for (const char* name : {"pipe", "pipe link", "zeros", "random", "folder", "folder link"})
            EXPECT_THAT(reading(folder / name, whole), AllOf(HasSubstr((folder / name).string()),
                                                             HasSubstr("not a regular file"), EndsWith("(Other)")))
                << name << " " << whole;
    }
    // symlink_status looks at the entry itself, and the pipe must still be there after the refused
    // reads.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder / "pipe")));
}

// A pipe that nothing reads would hold the save for ever.
TEST_F(FilesTest, WritingToAPipeFailsAtOnce) {
    namespace fs = std::filesystem;
    files.Write(folder / "file", "old");
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_symlink(folder / "file", folder / "file link");
    fs::create_symlink(folder / "pipe", folder / "pipe link");
    const auto writing = [&](const Path& file) {
        return Support::Bounded([&] {
            try {
                files.Write(file, "new");
                // The suffix makes this a std::string like the other return, as a lambda with a
                // deduced type needs both to match.
                return "written"s;
            } catch (const FileError& error) {
                return Described(error);
            }
        });
    };

    EXPECT_EQ(writing(folder / "file link"), "written");
    // The write went through the link to its target; had it replaced the link itself, this file
    // would still say "old".
    EXPECT_EQ(files.Read(folder / "file"), "new");
    for (const char* name : {"pipe", "pipe link"})
        EXPECT_THAT(writing(folder / name), AllOf(HasSubstr((folder / name).string()), EndsWith("(Other)"))) << name;
    // The failed write must not have put a regular file in the pipe's place.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder / "pipe")));
}

TEST_F(FilesTest, OnlyOneInstanceHoldsAFolderAtATime) {
    // Held in an optional so that the lock can be released midway through the test.
    std::optional<InstanceLock> first(folder);
    EXPECT_FALSE(first->IsHeldElsewhere());
    // This temporary is destroyed at the end of the statement, before the next attempt, which
    // shows whether its end disturbed the first lock.
    EXPECT_TRUE(InstanceLock(folder).IsHeldElsewhere());
    EXPECT_TRUE(InstanceLock(folder).IsHeldElsewhere()) << "One that was turned away has released the lock.";
    // Whatever the lock uses must not show up among the folder's files.
    EXPECT_THAT(files.List(folder), ElementsAre());

    first.reset();
    EXPECT_FALSE(InstanceLock(folder).IsHeldElsewhere());
}

TEST(DataFolderTest, FollowsTheUsersDataHomeUnlessThatIsRelative) {
    ::setenv("HOME", "/home/ada", 1);
    for (const auto& [dataHome, expected] : {std::pair{"/data", "/data/Orvane/Calvoria"},
                                             {"", "/home/ada/.local/share/Orvane/Calvoria"},
                                             {"data", "/home/ada/.local/share/Orvane/Calvoria"}}) {
        ::setenv("XDG_DATA_HOME", dataHome, 1);
        // The environment changes between rounds of one process, so the folder must be worked out
        // anew on each call.
        EXPECT_EQ(PosixFiles::UsersDataFolder(), expected);
    }
}

} // namespace
