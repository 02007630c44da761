/*
 * Plays clips through a player component and checks what reached the fixture's record of played
 * sounds, in order of playing. Index 0 is the first Play, 1 the second and 2 the one-shot.
 */
#include "engine/audio/AudioPlayer.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using AudioPlayerTest = Support::EngineTest;

TEST_F(AudioPlayerTest, MusicNeverPlaysTwiceAtOnceAndEndsWithItsObject) {
    auto& player = Object::Create("Music").Add<AudioPlayer>(AudioClip{"Music", "music.wav", 2}, true);
    player.Play();
    player.Play();
    player.SetVolume(0.5f);
    player.PlayOneShot({"Click", "click.wav", 1}, 0.5f);
    RunFrame(60);
    // The clip lasts 2 seconds, so playing on after 60 shows that it loops.
    EXPECT_TRUE(player.IsPlaying());
    ASSERT_EQ(audio.played.size(), 3);
    EXPECT_TRUE(audio.played[0].isStopped);
    EXPECT_EQ(audio.played[1].volume, 0.5f);
    // A one-shot's volume is multiplied by the player's: 0.5 times 0.5.
    EXPECT_EQ(audio.played[2].volume, 0.25f);

    player.Owner().Destroy();
    RunFrame();
    EXPECT_TRUE(audio.played[1].isStopped);
    EXPECT_FALSE(audio.played[2].isStopped);
}

TEST_F(AudioPlayerTest, AClipEndsByTheRealClock) {
    auto& player = Object::Create("Jingle").Add<AudioPlayer>(AudioClip{"Jingle", "jingle.wav", 2});
    // Game time stands still, so the end after 1.9 + 0.2 seconds can come from real time alone.
    Time::SetScale(0);
    player.Play();
    RunFrame(1.9);
    EXPECT_TRUE(player.IsPlaying());
    RunFrame(0.2);
    EXPECT_FALSE(player.IsPlaying());
}

} // namespace
