#pragma once

#include "game/prelude.h"

struct GameData;

/// The pages of a message in the current language, with its placeholders filled.
List<std::string> MessageLines(const std::string& key, const GameData& progress);

/// The name of the cycle that a new game would begin: "New Game +", then "New Game +2" and so on.
std::string NextNewGameName(const GameData& progress);
