#pragma once

#include "game/prelude.h"

// The values that a scene hands to the next through statics. They sit here, under every scene, so that any scene can
// write them; the class that reads them takes them as its own (`MainMenuManager` derives from `MainMenuHandOver`), so
// that content, saves and scripts still name them as that class's: `MainMenuManager.MainMenuTarget`.

enum class MainMenuPages { TitleMenu, SelectionScreen, Lobby };

struct MainMenuHandOver {
    /// The page to open on, and the title's backdrop.
    static inline MainMenuPages MainMenuTarget = MainMenuPages::TitleMenu;
    static inline int TitleScreenNumber = 0;
    /// The title intro has run in this run of the program.
    static inline bool ClickAnyKeyShowed = false;
};

/// The challenge lobby's place, which outlasts the scene; a new game turns it back.
struct ExtraModesHandOver {
    static inline int PageNumber = 0;
};

/// The profile selector's page, which outlasts the scene; a new game turns it back.
struct CharacterCreatorHandOver {
    static inline int PageNumber = 0;
};

/// What a lost fight with the last boss tells its game-over scene: the share of the boss's health over all its phases
/// that was left, in whole percent, and the phase it ended in. Both outlast the scene for the rest of the run.
struct FinalBossGameOverHandOver {
    static inline int Progress = 100;
    static inline int Phase = 0;
};
