#include "platform/desktop/LogOutput.h"
#include "platform/desktop/PosixFiles.h"
#include "platform/desktop/PosixSystem.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SdlImages.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;

TEST(ClocksTest, TheZoneFollowsSummerTime) {
    ::setenv("TZ", "Europe/Amsterdam", 1);
    const PosixClocks clocks;

    EXPECT_EQ(clocks.OffsetAt({2027, 3, 28, 0, 59, 59, DateTimeKind::Utc}), TimeSpan::FromHours(1));
    EXPECT_EQ(clocks.OffsetAt({2027, 3, 28, 1, 0, 0, DateTimeKind::Utc}), TimeSpan::FromHours(2));
    EXPECT_EQ(clocks.UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_NEAR((clocks.UtcNow() - DateTime::UnixEpoch()).TotalSeconds(), static_cast<double>(std::time(nullptr)), 60);
}

TEST(DeviceTest, TheLanguageComesFromTheFirstLocaleThatIsSet) {
    ::unsetenv("LC_MESSAGES");
    for (const auto& [all, lang, expected] :
         {std::tuple{"", "pt_BR.UTF-8", "pt"}, {"de@euro", "en_US", "de"}, {"C.UTF-8", "fr_FR", ""}, {"", "", ""}}) {
        ::setenv("LC_ALL", all, 1);
        ::setenv("LANG", lang, 1);
        EXPECT_EQ(PosixDevice().Language(), expected) << all << ", " << lang;
    }
}

TEST(LogOutputTest, KeepsTheNewestLinesInTwoBoundedFiles) {
    const Support::TemporaryFolder folder;
    PosixFiles files(folder.Path());
    const Path file = folder.Path() / "log.txt";
    files.Write(file, "the run before");

    const LogOutput output(file, 100);
    EXPECT_EQ(files.Read(folder.Path() / "log.txt.old"), "the run before");

    Log::Info(std::string(1000, 'x'));
    EXPECT_LE(files.Read(file).size(), 100);
    for (int i = 0; i < 50; ++i)
        Log::Info("line {}", i);

    EXPECT_THAT(files.Read(file), testing::EndsWith("Info: line 49\n"));
    EXPECT_EQ(files.List(folder.Path()).size(), 2);
    for (const std::string& name : files.List(folder.Path()))
        EXPECT_LE(files.Read(folder.Path() / name).size(), 100);
}

TEST(ImagesTest, APictureSurvivesAsPngAndAnythingElseIsRefused) {
    SdlImages images;
    Bitmap picture({3, 2}, 0xFF102030);
    picture.At(2, 0) = 0xFFFF0000;
    const std::string png = images.EncodePng(picture);

    EXPECT_EQ(images.Decode(png), picture);
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2),
                                     std::string("P6 1 1 255 abc"), images.EncodePng(Bitmap({9000, 1}))})
        EXPECT_EQ(images.Decode(bytes), std::nullopt);
}

TEST(AudioTest, FallsSilentWithoutADevice) {
    ::setenv("SDL_AUDIODRIVER", "none", 1);
    SdlAudio audio;

    const Audio::Voice voice = audio.Play("Music.wav", 1, true);

    EXPECT_EQ(voice, 0);
    audio.SetVolume(voice, 0.5f);
    audio.SetPaused(true);
    audio.Stop(voice);
}

} // namespace
