#pragma once

// All that a story scene's source usually needs. docs/story.md shows how it fits together.

#include "engine/render/effects/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/managers.h"
#include "game/core/message/message_manager.h"
#include "game/cutscenes/story/stagecraft.h"
#include "game/cutscenes/story/voice.h"
#include "game/stage/managers.h"
#include "game/stage/pickups/goal.h"
#include "game/stage/waits.h"
