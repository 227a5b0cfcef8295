#pragma once

#include "engine/render/picture.h"
#include "game/prelude.h"

/// The mouse cursor. The game keeps the system's own, so this only remembers what the mouse is doing.
class PCCursorManager : public Component {
public:
    static inline Ref<PCCursorManager> instance;

    /// The pictures a drawn cursor would take. The system's cursor stays, so none of them is shown.
    Picture defaultCursor, clickedCursor, aimCursor, loadingCursor;
    bool onMouseSkillAim = false;

    /// Scenes load between two frames, too fast for a cursor to show.
    void SetLoadingCursor() {}

private:
    void on_create() override { instance = this; }
};
