/*
 * Plays a chosen track and keeps its picture and name on screen. Show draws the entry at the
 * shared Number and ClickPlay plays that same entry, while on_frame polls the audio source, so a
 * track that ends by itself also switches the picture. GetPrevMusic and RestoreMusic pass on the
 * same two fields, so the first has to run before the second.
 */
#include "game/menus/extras/sound_test.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/sound/music_bookmark.h"
#include "game/core/sound/sound_manager.h"
#include "game/menus/extras/extra_menu_manager.h"

DESCRIBE(SoundTracks, SoundName, Image, Clip)
DESCRIBE(SoundTest, Number, Tracks, Audio, SongName, SongImagePlaying, SongImageNotPlaying, SoundEffect, PrevClip,
         PrevMusicPoint, GetPrevMusic, RestoreMusic, ClickPlay, ClickStop, ClickStopWithoutSound, ClickPageChange)

void SoundTest::Show() {
    if (Tracks.empty()) return;
    Number = std::clamp(Number, 0, Tracks.size() - 1);
    const SoundTracks& track = Tracks[Number];
    SongImagePlaying->image = SongImageNotPlaying->image = track.Image;
    SongName->text = track.SoundName.empty() ? track.Clip.name() : track.SoundName;
}

void SoundTest::on_frame() {
    const bool playing = Audio->is_playing();
    SongImagePlaying->set_active(playing);
    SongImageNotPlaying->set_active(!playing);
}

void SoundTest::GetPrevMusic() {
    bookmark_music(PrevClip, PrevMusicPoint);
}

void SoundTest::RestoreMusic() {
    resume_music(PrevClip, PrevMusicPoint);
}

void SoundTest::ClickPlay() {
    if (Tracks.empty()) return;
    Audio->stop();
    // Number is used as it stands, relying on Show, which clamps it on creation and after each
    // page change.
    const SoundTracks& track = Tracks[Number];
    const OptionData& options = GameManager::instance->optionData;
    // Effects go out through play_once at the effects volume; music becomes the source's clip at
    // the music volume. Both volumes are read here, so a changed option counts from the next
    // press.
    if (track.Image == SoundEffect) {
        Audio->play_once(track.Clip, options.SoundVolume);
        return;
    }
    Audio->clip = track.Clip;
    Audio->volume = options.MusicVolume;
    Audio->play();
}

void SoundTest::ClickStop() {
    ClickStopWithoutSound();
    ExtraMenuManager::instance->PlayWarningSound();
}

void SoundTest::ClickStopWithoutSound() {
    Audio->stop();
}

void SoundTest::ClickPageChange(int i) {
    if (Audio->is_playing()) Audio->stop();
    const int count = std::max(1, Tracks.size());
    // Adding count before subtracting keeps the operand from going negative: with 8 tracks, back
    // from 0 gives 7. An empty list counts as 1, which avoids a division by zero.
    Number = i == -1 ? (Number + count - 1) % count : (Number + 1) % count;
    Show();
    ExtraMenuManager::instance->PlayRandomButtonSoundFastHalf();
}
