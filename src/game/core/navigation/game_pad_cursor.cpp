/*
 * Spins the ornament one turn per 10 real seconds, in a random direction, even while game time is
 * stopped.
 */
#include "game/core/navigation/game_pad_cursor.h"

DESCRIBE(GamePadCursor, Images, Tutorial, PrevObject, RecentObject, CursorReseted, DefaultSize)
DESCRIBE(GamePadCursorTarget, Target, Size)

void GamePadCursor::on_create() {
    tween::turn_by(Images, 360 * dice::sign(), 10).ease(Ease::Linear).loops(Tween::forever).real_time();
}
