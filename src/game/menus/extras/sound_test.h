#pragma once

#include "engine/audio/sound.h"
#include "engine/render/picture.h"
#include "game/prelude.h"

/// One entry of the sound test. It is shown by its name, or else by its clip's.
struct SoundTracks {
    std::string SoundName;
    Picture Image;
    Sound Clip;
};

/// The sound test: the game's own music and effects, one at a time. It keeps its place for the run.
class SoundTest : public Component {
public:
    static inline int Number = 0;
    List<SoundTracks> Tracks;
    Ref<AudioSource> Audio;
    Ref<Text> SongName;
    Ref<Image> SongImagePlaying, SongImageNotPlaying;
    /// A track with this picture is an effect, and plays once.
    Picture SoundEffect;
    Sound PrevClip;
    float PrevMusicPoint = 0;

    void GetPrevMusic();
    void RestoreMusic();
    void ClickPlay();
    void ClickStop();
    void ClickStopWithoutSound();
    void ClickPageChange(int i);

private:
    void on_create() override { Show(); }
    void on_frame() override;
    void Show();
};
