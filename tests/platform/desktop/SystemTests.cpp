#include "platform/desktop/LogOutput.h"
#include "platform/desktop/PosixFiles.h"
#include "platform/desktop/PosixSystem.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SdlImages.h"
#include "support/TemporaryFolder.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <fstream>

namespace {

using namespace Platform;

TEST(ClocksTest, TheZoneFollowsSummerTime) {
    ::setenv("TZ", "Europe/Amsterdam", 1);
    const PosixClocks clocks;

    // Summer time began on 28 March 2027 at 01:00 UTC, so these two moments lie one second either
    // side of the change.
    EXPECT_EQ(clocks.OffsetAt({2027, 3, 28, 0, 59, 59, DateTimeKind::Utc}), TimeSpan::FromHours(1));
    EXPECT_EQ(clocks.OffsetAt({2027, 3, 28, 1, 0, 0, DateTimeKind::Utc}), TimeSpan::FromHours(2));
    EXPECT_EQ(clocks.UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_NEAR((clocks.UtcNow() - DateTime::UnixEpoch()).TotalSeconds(), static_cast<double>(std::time(nullptr)), 60);
}

TEST(DeviceTest, TheLanguageComesFromTheFirstLocaleThatIsSet) {
    ::unsetenv("LC_MESSAGES");
    // An empty LC_ALL counts as unset and LANG decides, while "C.UTF-8" is set and gives no
    // language, so the French LANG behind it is not consulted.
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
    // Opening the output has already moved the earlier run's log aside.
    EXPECT_EQ(files.Read(folder.Path() / "log.txt.old"), "the run before");

    // A single line ten times the limit must not push the file over it.
    Log::Info(std::string(1000, 'x'));
    EXPECT_LE(files.Read(file).size(), 100);
    for (int i = 0; i < 50; ++i)
        Log::Info("line {}", i);

    // Fifty lines of at least 13 bytes come to far more than both files may hold, so older ones
    // have been dropped by now.
    EXPECT_THAT(files.Read(file), testing::EndsWith("Info: line 49\n"));
    EXPECT_EQ(files.List(folder.Path()).size(), 2);
    for (const std::string& name : files.List(folder.Path()))
        EXPECT_LE(files.Read(folder.Path() / name).size(), 100);
}

TEST(ImagesTest, APictureSurvivesAsPngAndAnythingElseIsRefused) {
    SdlImages images;
    Bitmap picture({3, 2}, 0xFF102030);
    // One odd pixel in a corner of a picture that is not square reveals swapped axes or colour
    // channels.
    picture.At(2, 0) = 0xFFFF0000;
    const std::string png = images.EncodePng(picture);

    EXPECT_EQ(images.Decode(png), picture);
    // Nothing, a web page, half a PNG, another picture format, and a picture 9000 pixels wide.
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2),
                                     std::string("P6 1 1 255 abc"), images.EncodePng(Bitmap({9000, 1}))})
        EXPECT_EQ(images.Decode(bytes), std::nullopt);
}

TEST(AudioTest, FallsSilentWithoutADevice) {
    ::setenv("SDL_AUDIODRIVER", "none", 1);
    SdlAudio audio;

    const Audio::Voice voice = audio.Play("Music.wav", 1, true);

    // Zero stands for no voice, and the calls below must accept it.
    EXPECT_EQ(voice, 0);
    audio.SetVolume(voice, 0.5f);
    audio.SetPaused(true);
    audio.Stop(voice);
}

/// A second of silence in the mixer's own format.
std::filesystem::path WriteSilence(const std::filesystem::path& file) {
    constexpr std::uint32_t Rate = 44100;
    // Two channels of 16 bits take 4 bytes a frame, so a second is 176400 bytes.
    constexpr std::uint32_t Bytes = Rate * 4;
    std::ofstream out(file, std::ios::binary);
    // Copies the value's own bytes: its type sets the width of the field, and the host must be
    // little-endian, as WAV is.
    const auto put = [&](auto value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
    out << "RIFF";
    // The RIFF size leaves out its own 8 bytes: 36 of header and then the samples.
    put(std::uint32_t{36 + Bytes});
    out << "WAVEfmt ";
    put(std::uint32_t{16});
    put(std::uint16_t{1});
    put(std::uint16_t{2});
    put(Rate);
    put(std::uint32_t{Rate * 4});
    put(std::uint16_t{4});
    put(std::uint16_t{16});
    out << "data";
    put(Bytes);
    out << std::string(Bytes, '\0');
    return file;
}

TEST(AudioTest, StreamsOneSoundThatLoopsAndHoldsTheRest) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Support::TemporaryFolder folder;
    const std::filesystem::path music = WriteSilence(folder.Path() / "Music.wav");
    const std::filesystem::path effect = WriteSilence(folder.Path() / "Effect.wav");
    // Declared after the folder, so it is destroyed before the files it plays from.
    SdlAudio audio;

    const Audio::Voice streamed = audio.Play(music, 0.5f, true);
    ASSERT_NE(streamed, 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // Passing -1 only asks for the volume: half of 128 is 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Playing(-1), 0);

    // This one loops too, but the stream is taken, so it gets a channel like the effect that plays
    // once.
    const Audio::Voice held = audio.Play(effect, 1, true);
    const Audio::Voice once = audio.Play(effect, 1, false);
    EXPECT_THAT((std::array{held, once}), testing::Each(testing::Ne(0)));
    EXPECT_EQ(Mix_Playing(-1), 2);

    audio.SetVolume(streamed, 0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    audio.SetPaused(true);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    audio.SetPaused(false);
    EXPECT_EQ(Mix_PausedMusic(), 0);

    audio.Stop(streamed);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(Mix_Playing(-1), 2);
    // With the stream free again, the next sound that loops takes it.
    EXPECT_NE(audio.Play(music, 1, true), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

} // namespace
