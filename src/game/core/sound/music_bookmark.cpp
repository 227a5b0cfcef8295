/*
 * Keeps the current piece and its position in the caller's variables, and later hands both back to
 * the sound manager.
 */
#include "game/core/sound/music_bookmark.h"

#include "game/core/sound/sound_manager.h"

void bookmark_music(Sound& clip, float& point) {
    SoundManager& sound = *SoundManager::instance;
    // Both are read before the change, which makes the other source current.
    clip = sound.GetCurrentClip();
    point = sound.GetCurrentMusicPoint();
    sound.ChangeMusic(Sound());
}

void resume_music(const Sound& clip, float point) {
    SoundManager::instance->ChangeMusicCertainTime(clip, point);
}
