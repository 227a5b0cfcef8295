/*
 * Plays music on two sources that fade across each other, and effects on three more. A change of
 * music flips usingA and starts the piece on the source that was idle; on_frame then moves one
 * desired volume towards 1 and the other towards 0, and scales both by the player's music volume.
 * The effect methods all go through PlayEffect, where soundLock can drop them.
 */
#include "game/core/sound/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "game/core/game_manager.h"

DESCRIBE(SoundManager, instance, MusicA, MusicB, Sounds, SlowSounds, FastSounds, Loop, usingA, changeSpeed, soundLock,
         Pitch, SoundTestMode, TestAudios, Music, MusicStartTime, MusicADesiredVolume, MusicBDesiredVolume, ChangeMusic,
         ChangeMusicCertainTime, GetCurrentClip, GetCurrentMusicPoint, ChangeMusicVolumeInstantly, ChangePitchInstantly,
         PlaySound, PlaySoundHalf, PlaySoundSlow, PlaySoundSlowHalf, PlaySoundFast, PlaySoundFastHalf, Vibrate)

void SoundManager::on_create() {
    if (SoundTestMode) report_error("사운드 테스트 모드 켜져있음 ! 빌드전 반드시 끌것 !");
    MusicADesiredVolume = MusicBDesiredVolume = 1;
    instance = this;
}

void SoundManager::on_frame() {
    // With the default rate of 2.5, a frame of 0.02 s gives a fraction of 0.05.
    const float fraction = timing::delta() * changeSpeed;
    MusicADesiredVolume = approach(MusicADesiredVolume, usingA ? 1.0f : 0.0f, fraction);
    MusicBDesiredVolume = approach(MusicBDesiredVolume, usingA ? 0.0f : 1.0f, fraction);

    const OptionData& options = GameManager::instance->optionData;
    // The fade is kept apart from the player's setting, so the setting can change in the middle of
    // a fade: a desired volume of 0.5 at a setting of 0.6 plays at 0.3.
    MusicA->volume = MusicADesiredVolume * options.MusicVolume;
    MusicB->volume = MusicBDesiredVolume * options.MusicVolume;
    Sounds->volume = SlowSounds->volume = FastSounds->volume = options.SoundVolume;

    for (const Ref<AudioSource>& music : {MusicA, MusicB}) {
        music->loop = Loop;
        music->pitch = approach(music->pitch, Pitch, fraction);
    }
    if (SoundTestMode) ReadTestKeys();
}

void SoundManager::ReadTestKeys() {
    // One press starts all the test clips at once, since the key is tested anew for each clip
    // within the same frame.
    for (const Sound clip : TestAudios) {
        if (input::key_pressed(Key::Digit1)) PlaySound(clip);
        if (input::key_pressed(Key::Digit2)) PlaySoundFast(clip);
        if (input::key_pressed(Key::Digit3)) PlaySoundSlow(clip);
    }
    if (input::key_pressed(Key::Digit4)) ChangeMusicCertainTime(Music, MusicStartTime);
}

AudioSource& SoundManager::CurrentMusic() const {
    return usingA ? *MusicA : *MusicB;
}

AudioSource& SoundManager::IdleMusic() const {
    return usingA ? *MusicB : *MusicA;
}

void SoundManager::ChangeMusic(Sound music) {
    ChangeMusicCertainTime(music, 0);
}

void SoundManager::ChangeMusicCertainTime(Sound music, float time) {
    // The comparison is with the piece fading in, so for that one the time is ignored. A piece
    // still fading out counts as another: it becomes current again and starts anew at the given
    // time.
    if (GetCurrentClip() == music) return;
    // An entry past the end would start the piece over, or not at all: the scene's cue and its piece disagree.
    if (music && time >= music.length())
        report_error(fmt::format("{} is {:.2f} s long: it has no point {:.2f} s to enter at", music.name(),
                                 music.length(), time));
    // The flip comes first, so that CurrentMusic is now the source that was idle and the old piece
    // can sound on while it fades.
    usingA = !usingA;
    AudioSource& source = CurrentMusic();
    source.clip = music;
    source.play();
    source.seek(time);
}

Sound SoundManager::GetCurrentClip() const {
    return CurrentMusic().clip;
}

float SoundManager::GetCurrentMusicPoint() const {
    // Steps back 0.05 s, but never before the start: 2.00 gives 1.95, and 0.03 gives 0.
    return std::max(CurrentMusic().time() - 0.05f, 0.0f);
}

void SoundManager::ChangeMusicVolumeInstantly() {
    CurrentMusic().volume = GameManager::instance->optionData.MusicVolume;
    IdleMusic().volume = 0;
}

void SoundManager::ChangePitchInstantly(float pitch) {
    // The target is set along with both sources; otherwise on_frame would glide them back to the
    // old pitch.
    Pitch = MusicA->pitch = MusicB->pitch = pitch;
}

void SoundManager::PlayEffect(AudioSource& source, Sound clip, float volume) const {
    // The lock is tested only when an effect starts; setting it does not stop one that is already
    // playing.
    if (!soundLock) source.play_once(clip, volume);
}

void SoundManager::PlaySound(Sound clip) {
    PlayEffect(*Sounds, clip, 1);
}

void SoundManager::PlaySoundHalf(Sound clip) {
    PlayEffect(*Sounds, clip, 0.5f);
}

void SoundManager::PlaySoundSlow(Sound clip) {
    // No speed is passed: only the source sets this apart from PlaySound.
    PlayEffect(*SlowSounds, clip, 1);
}

void SoundManager::PlaySoundSlowHalf(Sound clip) {
    PlayEffect(*SlowSounds, clip, 0.5f);
}

void SoundManager::PlaySoundFast(Sound clip) {
    PlayEffect(*FastSounds, clip, 1);
}

void SoundManager::PlaySoundFastHalf(Sound clip) {
    PlayEffect(*FastSounds, clip, 0.5f);
}

void SoundManager::Vibrate(float, float) {
    input::vibrate();
}
