/*
 * Checks the sound manager's music and effects on a running game: cross-fades between its two
 * music sources, when a request restarts a piece, and what the sound lock holds back. The tests
 * change the live option data and manager through references that the fixture binds.
 */
#include "engine/audio/audio_source.h"
#include "game/core/sound/sound_manager.h"
#include "support/game_test.h"

namespace {

class Music : public GameTest {
protected:
    // These references bind while the fixture is being constructed, so the game and its
    // SoundManager must exist before the constructor body runs.
    OptionData& settings = game().optionData;
    SoundManager& sound = *SoundManager::instance;
    const Sound boss = Sound::named("music/boss"), story = Sound::named("music/story");

    // The menu's first-run synopsis slows the music down, and these tests leave it half-way.
    Music() { sound.ChangePitchInstantly(1); }

    // Falls back to MusicB without checking its clip, so ask just for a piece that one of the two
    // sources holds.
    AudioSource& holder_of(Sound clip) { return sound.MusicA->clip == clip ? *sound.MusicA : *sound.MusicB; }
};

TEST_F(Music, PiecesCrossFadeInGameTimeToTheChosenVolume) {
    settings.MusicVolume = 0.5f;
    sound.ChangeMusic(boss);
    // Gives the first fade time to finish, so that boss starts the next one at full volume.
    driver().run_seconds(4);
    sound.ChangeMusic(story);
    sound.Pitch = 0.5f;
    driver().run_seconds(0.3f);
    // The share of the way still to go after 0.3 seconds in game time. With 0.6 left, boss would
    // be at 0.3, story at 0.2 and the pitch at 0.8.
    const float left = std::exp(-0.3f * GameManager::normal_speed * sound.changeSpeed);
    EXPECT_NEAR(holder_of(boss).volume, 0.5 * left, 0.01);
    EXPECT_NEAR(holder_of(story).volume, 0.5 * (1 - left), 0.01);
    EXPECT_NEAR(holder_of(story).pitch, 0.5 + 0.5 * left, 0.01);

    game().pauseTime = 0;
    // Lets the pause take hold before the values are read. After that the fade must stand still
    // while the piece itself plays on.
    driver().run_frames(2);
    const float paused_volume = holder_of(story).volume, paused_at = sound.GetCurrentMusicPoint();
    driver().run_seconds(1);
    EXPECT_EQ(holder_of(story).volume, paused_volume);
    EXPECT_GT(sound.GetCurrentMusicPoint(), paused_at + 0.5f);
}

TEST_F(Music, OnlyAnotherPieceStartsAfresh) {
    sound.ChangeMusicCertainTime(boss, 20);
    driver().run_seconds(1);
    sound.ChangeMusic(boss);
    sound.ChangeMusicCertainTime(boss, 5);
    // Close to 21, not 0 or 5: both repeated requests for boss were ignored, the one with its own
    // start time included.
    EXPECT_NEAR(sound.GetCurrentMusicPoint(), 20.95, 0.01);

    // An empty sound clears the current clip, so boss counts as another piece afterwards and
    // begins at 0.
    sound.ChangeMusic({});
    EXPECT_FALSE(sound.GetCurrentClip());
    sound.ChangeMusic(boss);
    EXPECT_EQ(sound.GetCurrentMusicPoint(), 0);

    // A scene that enters a piece past its end has its cue wrong.
    EXPECT_TRUE(take_errors().empty());
    // Half a second before the end is still a valid entry point; exactly the length is not, so one
    // error naming boss is expected.
    sound.ChangeMusicCertainTime(story, story.length() - 0.5f);
    sound.ChangeMusicCertainTime(boss, boss.length());
    const std::vector<std::string> errors = take_errors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_NE(errors[0].find("music/boss"), std::string::npos) << errors[0];
}

TEST_F(Music, TheLockDropsEffectsAndLeavesTheMusic) {
    const Sound bark = Sound::named("bark");
    settings.SoundVolume = 0.25f;
    sound.PlaySoundSlowHalf(bark);
    sound.soundLock = true;
    sound.PlaySound(bark);
    sound.PlaySoundFast(bark);
    sound.ChangeMusic(boss);
    driver().run_frames(1);
    // Just the half-speed call made before the lock counts; the two after it were dropped.
    EXPECT_EQ(bark.times_played(), 1);
    EXPECT_TRUE(holder_of(boss).is_playing());
    EXPECT_EQ(sound.SlowSounds->volume, 0.25f);
}

} // namespace
