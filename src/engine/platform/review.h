#pragma once

namespace engine::review {

/// How often the game has asked in this run. A desktop has no prompt to show, so this is all that a request leaves.
inline int asked = 0;

// Asks the player to rate the game where it was bought. A desktop has no such prompt, so nothing shows.
inline void request() {
    ++asked;
}

} // namespace engine::review
