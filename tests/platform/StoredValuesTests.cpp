#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "support/FailingFiles.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    Support::LogCapture log;
    Support::TemporaryFolder folder;
    Support::FailingFiles& files = Install<Files, Support::FailingFiles>(folder.Path());
};

TEST_F(PreferencesTest, ComeBackWithTheirKinds) {
    Preferences written;
    written.Set("count", 3);
    written.Set("volume", 0.5f);
    written.Set("name", "Zoë"s);
    written.Set("gone", 1);
    written.Flush();
    written.Remove("gone");
    written.Flush();

    const Preferences read;
    EXPECT_EQ(read.Get("count", 0), 3);
    EXPECT_EQ(read.Get("volume", 0.0f), 0.5f);
    EXPECT_EQ(read.Get("name", ""s), "Zoë");
    EXPECT_EQ(read.Get("name", -1), -1);
    EXPECT_FALSE(read.Has("gone"));
}

TEST_F(PreferencesTest, ACrashAtAnyMomentLeavesTheOldOrTheNewValues) {
    for (int operations = 0;; ++operations) {
        Preferences preferences;
        preferences.Set("value", "old"s);
        preferences.Flush();

        files.FailAfter(operations, FileProblem::DiskFull, true);
        preferences.Set("value", "new"s);
        preferences.Flush();
        files.StopFailing();

        EXPECT_EQ(Preferences().Get("value", ""s), files.HasFailed() ? "old" : "new") << operations;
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

    void TearDown() override { Uninstall<Files>(); }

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

} // namespace
