#pragma once

// Every game header starts with this one.

#include "engine/engine.h"

using namespace engine;
