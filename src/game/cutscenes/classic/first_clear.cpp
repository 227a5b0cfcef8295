/*
 * first_clear tests and marks a level's flag, and chest_after_clear turns its answer into one of
 * two chests.
 */
#include "game/cutscenes/classic/first_clear.h"

#include "game/core/message/message_manager.h"
#include "game/cutscenes/story/stagecraft.h"
#include "game/stage/stage_manager.h"

bool first_clear(bool& showed, std::string message) {
    // On a later clear, a message key already waiting is left as it is.
    if (!story::first_time(showed)) return false;
    MessageManager::MessageKey = std::move(message);
    return true;
}

Routine chest_after_clear(bool first, Ref<EventGoal> fake, Ref<Particles> effect) {
    if (first)
        co_await story::show_fake_chest(fake, effect);
    else
        StageManager::instance->SpawnChest();
}
