/*
 * Runs the driver program as a separate process on small scripts and judges it by its exit status,
 * its output and the files it leaves. The fixture gives each test a temporary folder, where the
 * script, the captured output, the shots and the saves are kept under relative names.
 */
#include "platform/desktop/PosixFiles.h"
#include "platform/desktop/SdlImages.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

/// Every scenario relies on the driver failing when it should.
class DriveTest : public testing::Test {
protected:
    /// Tells whether the script passed.
    bool Drive(std::string_view script, std::string_view options = "") {
        files.Write(folder.Path() / "script", script);
        // The script is passed by its bare name from within the folder, which is why the
        // complaints begin with \"script:\". Both output streams go into one file for Read().
        const std::string command =
            fmt::format("cd '{}' && '{}' {} script >output 2>&1", folder.Path().string(), DRIVE_PROGRAM, options);
        return std::system(command.c_str()) == 0;
    }
    std::string Read(std::string_view name) { return files.Read(folder.Path() / name); }

    // Declared before the files, which are built from its path.
    Support::TemporaryFolder folder;
    Platform::PosixFiles files{folder.Path()};
};

TEST_F(DriveTest, AFailureEndsTheScriptWithItsLine) {
    for (const auto& [script, complaint] : {
             std::pair{"# a comment\n\nfly", "script:3: fly is not a command"},
             {"wait 1\nexpect \"Nowhere\"", "script:2: \"Nowhere\" is not on the screen"},
             {"until \"Accept\"\nabsent \"Accept\"", "script:2: \"Accept\" is on the screen"},
             {"until \"Nowhere\"", "script:1: \"Nowhere\" did not appear"},
             {"until \"Accept\"\ntap Backdrop", "script:2: Backdrop is covered"},
             {"tap 5000,10", "script:1: 5000,10 is off the screen"},
             {"wait 0\nrestart\nsetting unknown = 'x'\nwait 0", "script:4: the game logged"},
         }) {
        EXPECT_FALSE(Drive(script)) << script;
        EXPECT_THAT(Read("output"), HasSubstr(complaint));
    }
    // The same setting passes once the script allows its message.
    EXPECT_TRUE(Drive("allow no setting\nsetting unknown = 'x'\nwait 0"));
}

TEST_F(DriveTest, AThingOnTheIslandIsCoveredByWhatTheIslandWouldGiveTheTapTo) {
    // A bakery, and over its middle a cottage that is being placed, which the island's input finds first.
    constexpr std::string_view Script = R"(until "Accept"
tap "Accept"
until "Play"
tap "Play"
until ToGoneGreenlands
tap ToGoneGreenlands
until SkipTutorial
tap SkipTutorial
until "OK"
tap "OK"
wait 1.5
tap Shop
until CommercialTab
tap CommercialTab
until BakeryCard
tap BakeryCard
until CashButton
tap CashButton
until Confirm
wait 1
drag 640,340 cell:46,50
tap Confirm
wait 20
tap Bakery
tap Shop
until ResidentialTab
tap ResidentialTab
until CottageCard
tap CottageCard
until CashButton
tap CashButton
until Confirm
wait 1
drag 640,340 cell:46,50
tap Bakery
)";
    EXPECT_FALSE(Drive(Script));
    EXPECT_THAT(Read("output"), HasSubstr("script:35: Bakery is covered"));
}

TEST_F(DriveTest, TheSameScriptGivesTheSamePictureAndTheSameSave) {
    // Each run has a data folder of its own; with a shared one the second would start from the
    // first one's save.
    for (const std::string run : {"first", "second"})
        ASSERT_TRUE(Drive("until Accept\ntap Accept\nuntil Play\ntap Play\nwait 8\nshot " + run + ".png",
                          "--size 640x480 --seed 7 --data " + run))
            << Read("output");

    // Compared as a plain condition, so that a failure does not print binary data.
    EXPECT_TRUE(Read("first.png") == Read("second.png"));
    EXPECT_TRUE(Read("first/Storage/Player/Game/Data1") == Read("second/Storage/Player/Game/Data1"));
}

TEST_F(DriveTest, AShotShowsWhatAWindowWouldWhileTheLoadingScreenIsUp) {
    // The consent dialog comes while the first loading screen still covers the game, and asks for its pictures then.
    ASSERT_TRUE(Drive("until Accept\nwait 1\nshot consent.png", "--size 1280x720 --data data")) << Read("output");
    const std::optional<Platform::Bitmap> shot = Platform::SdlImages().Decode(Read("consent.png"));
    ASSERT_TRUE(shot);
    // Only the red channel, in bits 16 to 23, is looked at.
    const Platform::Pixel panel = shot->At(400, 455);
    EXPECT_GT(panel >> 16 & 0xFF, 0xF0u) << "the cream panel under the dialog's text";
}

} // namespace
