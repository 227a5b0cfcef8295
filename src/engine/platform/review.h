#pragma once

namespace engine::review {

// Asks the player to rate the game where it was bought. A desktop has no such prompt, so nothing shows.
inline void request() {}

} // namespace engine::review
