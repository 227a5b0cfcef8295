#pragma once

// The engine's core, which every component needs. It is the precompiled header, so it holds only what rarely changes.

#include "engine/core/dice.h"
#include "engine/core/strings.h"
#include "engine/forward.h"
#include "engine/scene/describe.h"
#include "engine/scene/event.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

#include <map>
#include <unordered_map>
