/*
 * Passes music changes, sounds and vibrations on to the shared sound manager. The music changes
 * each time its component is enabled; sounds and vibrations run on request, or at the start if
 * their flag is set.
 */
#include "game/core/events/sound_events.h"

#include "game/core/sound/sound_manager.h"

DESCRIBE(MuisicChangeEvent, musicToChange, startTime)
DESCRIBE(PlaySoundEvent, StartPlay, SoundsToPlayNormal, SoundsToPlaySlow, SoundsToPlayFast, PlaySound)
DESCRIBE(VibrationEvent, StartVibrate, Strength, Time, Vibrate)

void MuisicChangeEvent::on_enable() {
    // Zero stands for no start time and takes the plain change.
    if (startTime != 0)
        SoundManager::instance->ChangeMusicCertainTime(musicToChange, startTime);
    else
        SoundManager::instance->ChangeMusic(musicToChange);
}

void PlaySoundEvent::on_start() {
    if (StartPlay) PlaySound();
}

void PlaySoundEvent::PlaySound() {
    for (const Sound& sound : SoundsToPlayNormal) SoundManager::instance->PlaySound(sound);
    for (const Sound& sound : SoundsToPlaySlow) SoundManager::instance->PlaySound(sound);
}

void VibrationEvent::on_start() {
    if (StartVibrate) Vibrate();
}

void VibrationEvent::Vibrate() {
    SoundManager::instance->Vibrate(Strength, Time);
}
