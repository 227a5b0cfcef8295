#pragma once

#include "game/prelude.h"

enum class MainMenuPages { TitleMenu, SelectionScreen, Lobby };

/// The main menu's controller.
class MainMenuManager : public Component {
public:
    /// Set by other scenes before they lead here: the page to open on, and the title's backdrop.
    static inline MainMenuPages MainMenuTarget = MainMenuPages::TitleMenu;
    static inline int TitleScreenNumber = 0;
};
