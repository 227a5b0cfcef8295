#include "game/cutscenes/classic/first_clear.h"

#include "game/core/message/message_manager.h"
#include "game/cutscenes/story/stagecraft.h"

bool first_clear(bool& showed, std::string message) {
    if (!story::first_time(showed)) return false;
    MessageManager::MessageKey = std::move(message);
    return true;
}
