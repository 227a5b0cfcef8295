#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

/// Plays all music and effects. Music runs on two sources, so that one piece can fade into the next.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> instance;

    Ref<AudioSource> MusicA, MusicB;
    Ref<AudioSource> Sounds, SlowSounds, FastSounds;
    bool Loop = true;
    bool usingA = false;
    /// The rate of the music's fades and of its pitch glide, per game second.
    float changeSpeed = 2.5f;
    /// Drops every effect while it is set.
    bool soundLock = false;
    /// What the music's pitch glides to.
    float Pitch = 1;

    /// For developers: the keys 1 to 3 play `TestAudios` at each speed, and 4 plays `Music` from `MusicStartTime`.
    bool SoundTestMode = false;
    List<Sound> TestAudios;
    Sound Music;
    float MusicStartTime = 0;

    float MusicADesiredVolume = 1, MusicBDesiredVolume = 1;

    /// Fades over to a piece, or with `{}` to silence. The piece that is current already just plays on.
    void ChangeMusic(Sound music);
    void ChangeMusicCertainTime(Sound music, float time);
    Sound GetCurrentClip() const;
    /// Where to take the current piece up again later.
    float GetCurrentMusicPoint() const;
    void ChangeMusicVolumeInstantly();
    void ChangePitchInstantly(float pitch);

    void PlaySound(Sound clip);
    void PlaySoundHalf(Sound clip);
    void PlaySoundSlow(Sound clip);
    void PlaySoundSlowHalf(Sound clip);
    void PlaySoundFast(Sound clip);
    void PlaySoundFastHalf(Sound clip);

    /// The device has one vibration only, whatever strength and duration are asked for.
    void Vibrate(float Scale, float Time);

private:
    void on_create() override;
    void on_frame() override;

    AudioSource& CurrentMusic() const;
    AudioSource& IdleMusic() const;
    void PlayEffect(AudioSource& source, Sound clip, float volume) const;
    void ReadTestKeys();
};
