/*
 * Drives the audio manager with one player for music and one for effects, and reads what sounded
 * from the fixture's growing list of played clips. Time passes only through RunFrame, so the
 * seconds given to it decide which sounds are over and which volumes are due back.
 */
#include "game/city/islands/Earthquake.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/shell/audio/KVBSoundOnEvent.h"
#include "support/EngineTest.h"

using namespace Engine;
using KVBEnums::Clip;
using testing::ElementsAre;

namespace {

const AudioClip Jingle{"LevelUp", "jingle.wav", 2};

class AudioManagerTest : public Support::EngineTest {
protected:
    AudioManagerTest() { manager.EnableSFX(true); }

    // The order of these members matters: each initialiser uses those above it.
    Object& object = Object::Create("Audio");
    AudioPlayer& music = object.Add<AudioPlayer>(AudioClip{"Music", "music.wav", 60}, true);
    // Woosh is listed with an empty clip and ChestCoins not at all, which leads to two different
    // warnings.
    KVBAudioManager& manager = object.Add<KVBAudioManager>(
        music, object.Add<AudioPlayer>(),
        std::vector<KVBAudioManager::AudioClipSettings>{{Clip::LevelUp, Jingle}, {Clip::Woosh, {}}});
};

TEST_F(AudioManagerTest, SoundsOnlyWhileSwitchedOnAndNotMuted) {
    manager.Mute();
    manager.EnableMusic(true);
    EXPECT_EQ(manager.PlayClip(Clip::LevelUp).length, 2);
    EXPECT_TRUE(audio.played.empty());

    manager.Unmute();
    manager.EnableMusic(true);
    manager.EnableSFX(false);
    manager.PlayClip(Clip::LevelUp);
    EXPECT_EQ(audio.played.size(), 1) << "the music, started once";

    manager.Mute();
    manager.EnableMusic(false);
    manager.Unmute();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioManagerTest, OneAtATimeCountsFromTheLastTimeThatItSounded) {
    std::vector<std::size_t> counts;
    // The calls come at 0, 1, 2, 2.5 and 3.5 seconds, and the clip lasts 2. At exactly 2 it is
    // still held back, at 2.5 it sounds again. Had the refused calls counted, 2.5 would have been
    // too early as well.
    for (const double seconds : {0.0, 1.0, 1.0, 0.5, 1.0}) {
        RunFrame(seconds);
        manager.PlayClip(Clip::LevelUp, true);
        counts.push_back(audio.played.size());
    }
    EXPECT_THAT(counts, ElementsAre(1, 1, 1, 2, 2));
}

TEST_F(AudioManagerTest, DuckedMusicComesBackUnlessTheVolumeIsSetAgain) {
    manager.SetMusicVolume(0.2f, 3);
    RunFrame(2);
    EXPECT_EQ(music.Volume(), 0.2f);
    RunFrame(2);
    EXPECT_EQ(music.Volume(), 1);

    manager.SetMusicVolume(0.2f, 3);
    // Setting a volume without a duration also cancels the return to 1 that was due after 3
    // seconds.
    manager.SetMusicVolume(0.5f);
    RunFrame(4);
    EXPECT_EQ(music.Volume(), 0.5f);
}

TEST_F(AudioManagerTest, AnEffectWithoutASoundWarns) {
    EXPECT_FALSE(manager.PlayClip(Clip::ChestCoins));
    EXPECT_FALSE(manager.PlayClip(Clip::Woosh));
    EXPECT_THAT(log.Take(), ElementsAre("Missing AudioClipSettings for ChestCoins",
                                        "This audio clip for Woosh has not been set yet"));
}

TEST_F(AudioManagerTest, ARepeatingSoundDoesNotWaitForItsDelayAndEndsOnABadInterval) {
    auto& gulls = object.Add<KVBSoundOnRandomInterval>(Jingle, 1, 5);
    const auto pass = [this](int seconds) {
        for (int frame = 0; frame < seconds * 4; ++frame)
            RunFrame(0.25);
    };
    pass(26);
    EXPECT_EQ(audio.played.size(), 2);
    // This puts the maximum below the minimum: one more sound comes, then a single message, and
    // silence for the rest of the 60 seconds.
    gulls.maximumInterval = 1;
    pass(60);
    EXPECT_EQ(audio.played.size(), 3);
    EXPECT_THAT(log.Take(), ElementsAre("Maximum interval can't be smaller than minimum interval."));
}

TEST_F(AudioManagerTest, AnEarthquakeRumblesOnlyWhenEffectsMaySound) {
    Object& camera = Object::Create("Camera");
    // The count runs on over all calls, so the final 1 also shows that the two silent quakes never
    // caught up.
    const auto quake = [&] {
        Object::Create("Earthquake").Add<Earthquake>(camera);
        RunFrame(0.1);
        RunFrame(0.1);
        return audio.played.size();
    };
    manager.Mute();
    EXPECT_EQ(quake(), 0) << "muted while an advertisement plays";
    manager.Unmute();
    manager.EnableSFX(false);
    EXPECT_EQ(quake(), 0);
    manager.EnableSFX(true);
    ASSERT_EQ(quake(), 1);
    EXPECT_EQ(audio.played.front().file.stem(), "Earthquake");
}

} // namespace
