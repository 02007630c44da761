/*
 * Stores values through Preferences and Settings in real files and checks what a newly made object
 * reads back, so that only what reached the disk counts. Each fixture captures the log and
 * installs a Files service over a temporary folder, through which the tests plant, damage or block
 * files before the object under test is made. Preferences have one file, which a failed save must
 * leave whole; Settings lay a file in the data folder over the shipped one in the content folder.
 * Wrong input must show up in the log and still leave an object that answers.
 */
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "support/Bounded.h"
#include "support/FailingFiles.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace {

using namespace Platform;
using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class PreferencesTest : public testing::Test {
protected:
    Support::LogCapture log;
    Support::TemporaryFolder folder;
    // Members are built in the order they are declared, so the folder has to come before the
    // service that takes its path.
    Support::FailingFiles& files = Install<Files, Support::FailingFiles>(folder.Path());
};

TEST_F(PreferencesTest, ComeBackWithTheirKinds) {
    Preferences written;
    written.Set("count", 3);
    written.Set("volume", 0.5f);
    written.Set("name", "Zoë"s);
    // Flushed once before it is removed, so that the second flush has to take a value out of the
    // stored file, not merely leave it unwritten.
    written.Set("gone", 1);
    written.Flush();
    written.Remove("gone");
    written.Flush();

    const Preferences read;
    EXPECT_EQ(read.Get("count", 0), 3);
    EXPECT_EQ(read.Get("volume", 0.0f), 0.5f);
    EXPECT_EQ(read.Get("name", ""s), "Zoë");
    // A stored text asked for as a number gives the fallback, not an error or a converted value.
    EXPECT_EQ(read.Get("name", -1), -1);
    EXPECT_FALSE(read.Has("gone"));
}

TEST_F(PreferencesTest, ACrashAtAnyMomentLeavesTheOldOrTheNewValues) {
    // Round n lets n operations through before the failure, so it lands on each step of a save in
    // turn. The loop has no limit of its own: it ends with the first round that saves without a
    // failure.
    for (int operations = 0;; ++operations) {
        Preferences preferences;
        preferences.Set("value", "old"s);
        preferences.Flush();

        files.FailAfter(operations, FileProblem::DiskFull, true);
        preferences.Set("value", "new"s);
        preferences.Flush();
        // Failing has to stop before the check, since the new object below reads through the same
        // service.
        files.StopFailing();

        EXPECT_EQ(Preferences().Get("value", ""s), files.HasFailed() ? "old" : "new") << operations;
        // The log gathers over the rounds and a failed save adds one line: if rounds 0 to 2 fail,
        // the counts are 1, 2 and 3, and a round 3 that succeeds still sees 3.
        EXPECT_EQ(log.Count("Unable to save"), operations + (files.HasFailed() ? 1 : 0));
        if (!files.HasFailed())
            break;
    }
}

TEST_F(PreferencesTest, ADamagedFileCountsAsEmpty) {
    files.Write(folder.Path() / "preferences.dat", "\xFF not preferences");

    EXPECT_FALSE(Preferences().Has("value"));
    EXPECT_EQ(log.Count("Unable to read"), 1);
}

class SettingsTest : public testing::Test {
protected:
    class FilesWithOwnContent final : public PosixFiles {
    public:
        using PosixFiles::PosixFiles;
        const Path& ContentFolder() const override { return _content.Path(); }

    private:
        Support::TemporaryFolder _content;
    };

    // Runs before the fixture's members are destroyed, so the service goes while the folder is
    // still there.
    void TearDown() override { Uninstall<Files>(); }

    // Both files must be written before the return, as its empty braces build the Settings, which
    // then find them.
    Settings Overridden(std::string_view text) {
        files.Write(files.ContentFolder() / "settings.toml", "[server]\naddress = ''\ntoken = 'shipped'\n");
        files.Write(files.DataFolder() / "settings.toml", text);
        return {};
    }

    Support::LogCapture log;
    Support::TemporaryFolder folder;
    Files& files = Install<Files, FilesWithOwnContent>(folder.Path());
};

TEST_F(SettingsTest, AWrongLineIsReportedAndTheRestStillOverrides) {
    const Settings settings = Overridden("[server]\nadress = 'typo'\naddress = 'http://here'\ntoken = 5\n");

    EXPECT_EQ(settings["server.address"], "http://here");
    EXPECT_EQ(settings["server.token"], "shipped");
    EXPECT_THROW(settings["server.adress"], KeyNotFoundError);
    const std::string file = folder.Path() / "settings.toml";
    EXPECT_THAT(log.Unexpected(), ElementsAre(HasSubstr(file + ":2:"), HasSubstr(file + ":4:")));
}

TEST_F(SettingsTest, AMalformedOverrideIsReportedAndLeftOut) {
    const Settings settings = Overridden("[server]\ntoken = 'mine'\naddress = 'unclosed\n");

    EXPECT_EQ(settings["server.token"], "shipped");
    EXPECT_THAT(log.Unexpected(), ElementsAre(HasSubstr("settings.toml:3:")));
}

// What is wrong is logged and named, and leaves what is shipped; only a setting that may be empty can be emptied.
TEST_F(SettingsTest, AWrongOverrideKeepsTheShippedValue) {
    // The prefix and the page are the values expected after loading. An empty logged text means
    // that no line may be logged, and the level is then not looked at.
    struct Case {
        std::string_view text;
        std::string_view prefix;
        std::string_view page;
        Log::Level level;
        std::string_view logged;
    };
    const Case cases[]{
        {"[analytics]\ntable_prefix = ''", "shipped", "https://shop", Log::Level::Warning,
         ":2: 'analytics.table_prefix' must not be empty, so it stays \"shipped\""},
        {"analytics.table_prefix = \"\"", "shipped", "https://shop", Log::Level::Warning,
         ":1: 'analytics.table_prefix'"},
        {"[analytics]\ntable_prefix = 7", "shipped", "https://shop", Log::Level::Error, ":2: 'analytics.table_prefix'"},
        {"analytics = { table_prefix = ['mine'] }", "shipped", "https://shop", Log::Level::Error,
         ":1: 'analytics.table_prefix'"},
        {"analytics = 'mine'", "shipped", "https://shop", Log::Level::Error, ":1: there is no setting 'analytics'"},
        {"[links.store_page]\naddress = 'x'", "shipped", "https://shop", Log::Level::Error,
         "'links.store_page.address'"},
        {"[analytics\ntable_prefix = 'mine'", "shipped", "https://shop", Log::Level::Error, ":1:"},
        {"[links]\nstore_page = ''\n[analytics]\ntable_prefix = 'a'\ntable_prefix = 'b'", "shipped", "https://shop",
         Log::Level::Error, ":5:"},
        {"[analytics]\ntable_prefix = '\xFF'", "shipped", "https://shop", Log::Level::Error, ":2:"},
        // Only empty is nothing: a link without an address has no button.
        {"[links]\nstore_page = ''\n[analytics]\ntable_prefix = ' '", " ", "", {}, ""},
    };
    for (const Case& wrong : cases) {
        files.Write(files.ContentFolder() / "settings.toml",
                    "cloud_folder = ''\n[analytics]\ntable_prefix = 'shipped'\n[links]\nstore_page = 'https://shop'\n");
        files.Write(files.DataFolder() / "settings.toml", wrong.text);
        // The log is shared by all cases, so only the lines added after this count belong to this
        // one.
        const std::size_t before = log.Lines().size();
        const Settings settings;

        EXPECT_EQ(settings["analytics.table_prefix"], wrong.prefix) << wrong.text;
        EXPECT_EQ(settings["links.store_page"], wrong.page) << wrong.text;
        const std::vector lines(log.Lines().begin() + static_cast<long>(before), log.Lines().end());
        if (wrong.logged.empty()) {
            EXPECT_THAT(lines, IsEmpty()) << wrong.text;
            continue;
        }
        // Stops the test here when the count is wrong, since the checks below read the first line.
        ASSERT_THAT(lines, SizeIs(1)) << wrong.text;
        EXPECT_EQ(lines[0].level, wrong.level) << wrong.text;
        EXPECT_THAT(lines[0].text,
                    AllOf(HasSubstr((folder.Path() / "settings.toml").string()), HasSubstr(wrong.logged)))
            << wrong.text;
    }
}

// Neither a pipe that nothing writes to nor a device that never ends may hold up the start.
TEST_F(SettingsTest, AnOverrideThatCannotBeReadIsReportedAndLeftOut) {
    namespace fs = std::filesystem;
    const Path file = files.DataFolder() / "settings.toml";
    files.Write(files.ContentFolder() / "settings.toml", "[server]\ntoken = 'shipped'\n");
    const std::pair<std::string_view, std::function<void()>> entries[]{
        {"folder", [&] { fs::create_directory(file); }},
        {"pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"link to /dev/zero", [&] { fs::create_symlink("/dev/zero", file); }},
    };
    for (const auto& [name, make] : entries) {
        // Takes away the entry of the round before; for a symbolic link that is the link itself,
        // not the device behind it.
        fs::remove_all(file);
        make();
        // The shipped value, then a line for each error logged.
        const std::string outcome = Support::Bounded([&] {
            std::string lines = Settings()["server.token"];
            for (const std::string& logged : log.Unexpected())
                lines += '\n' + logged;
            return lines;
        });
        EXPECT_THAT(outcome, AllOf(StartsWith("shipped\n"), HasSubstr("'" + file.string() + "'"))) << name;
        // The only line break is the one before the single error, so a second error would make it
        // two.
        EXPECT_EQ(std::ranges::count(outcome, '\n'), 1) << name << ": " << outcome;
    }
}

} // namespace
