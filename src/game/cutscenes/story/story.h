#pragma once

// All that a story scene's source usually needs. docs/story.md shows how it fits together.

#include "engine/render/effects/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/game_manager.h"
#include "game/core/message/message_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/cutscenes/story/stagecraft.h"
#include "game/cutscenes/story/voice.h"
#include "game/stage/pickups/goal.h"
#include "game/stage/player/player.h"
#include "game/stage/screens/ui_manager.h"
#include "game/stage/stage_manager.h"
#include "game/stage/waits.h"

namespace story {

inline CameraManager& camera() {
    return *CameraManager::instance;
}
inline SoundManager& sound() {
    return *SoundManager::instance;
}
inline StageManager& stage() {
    return *StageManager::instance;
}
inline UIManager& screens() {
    return *UIManager::instance;
}
inline GameManager& game() {
    return *GameManager::instance;
}
inline Player& member() {
    return *StageManager::Member();
}

} // namespace story
