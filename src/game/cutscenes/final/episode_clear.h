#pragma once

#include "game/prelude.h"

namespace story {

/// The screen that closes an episode: its title, what comes next, and the button home.
struct EpisodeClear {
    Ref<Object> ui;
    Ref<Image> cover;
    Ref<Text> title, result;
    Ref<Object> button;

    /// Brings the screen in, with the result line of a term.
    Routine show(std::string result_key) const;
    /// Darkens it, stores the episode as cleared if the progress stood just before it, and goes to the menu.
    Routine leave(int episode) const;
};

/// The chapter's progress after an episode: raised by one only from the episode just before.
inline int progress_after(int progress, int episode) {
    return progress == episode - 1 ? episode : progress;
}

} // namespace story
