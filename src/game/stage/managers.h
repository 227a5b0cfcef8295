#pragma once

// The managers of a stage, and the member in play.

#include "game/core/managers.h"
#include "game/stage/player/player.h"
#include "game/stage/screens/ui_manager.h"
#include "game/stage/stage_manager.h"

inline StageManager& stage() {
    return *StageManager::instance;
}
inline UIManager& screens() {
    return *UIManager::instance;
}
inline Player& member() {
    return *StageManager::Member();
}
