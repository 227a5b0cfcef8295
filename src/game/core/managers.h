#pragma once

// The managers that every scene has. Using one before its object is made is an empty reference, and a fault.

#include "game/core/camera/camera_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound/sound_manager.h"

inline GameManager& game() {
    return *GameManager::instance;
}
inline SoundManager& sound() {
    return *SoundManager::instance;
}
inline CameraManager& camera() {
    return *CameraManager::instance;
}
