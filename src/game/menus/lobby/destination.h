#pragma once

#include <string>

class GameManager;
struct GameData;

/// Challenges 0 to 5, then the event challenge and the special one.
inline constexpr int challenge_count = 8;
/// The level of the final area that leads to a new game.
inline constexpr int new_game_level = 999;

/// False for a number that is no challenge.
bool ChallengeCleared(const GameData& progress, int challenge);

/// How many places of the extra area the story has opened: 1 to 3.
int PlacesReached(const GameData& progress);
/// The name of a place of the extra area, counted from 0.
std::string PlaceName(int place);
/// Whether the story has opened the final area.
bool FinalAreaReached(const GameData& progress);

/// The scene in which the chosen area and level begin.
int SceneOfSelection(const GameManager& game);

/// Queues the one-time tip that is due before the chosen level, and marks it as seen. Of several the last one wins.
void QueueDueTip(GameManager& game);
