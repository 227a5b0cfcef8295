/*
 * Lists the cursor component's members for the engine; its little behaviour is in the header.
 */
#include "game/core/services/pc_cursor_manager.h"

DESCRIBE(PCCursorManager, instance, defaultCursor, clickedCursor, aimCursor, loadingCursor, onMouseSkillAim,
         SetLoadingCursor)
