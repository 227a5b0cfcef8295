/*
 * Fires volleys from a routine begun on creation. The volley count and the pause are copied first,
 * so later changes to attackTime or coolTime don't reach the running routine.
 */
#include "game/stage/allies/clone.h"

#include "game/stage/attacks/projectile.h"
#include "game/stage/stage_manager.h"

DESCRIBE(Clone, startPos, Projectile, dontRotate, startDelay, attackTime, ObscuredAttackTime, coolTime,
         ObscuredCoolTime)

void Clone::on_create() {
    ObscuredAttackTime = attackTime;
    ObscuredCoolTime = coolTime;
    start(Shoot());
}

Routine Clone::Shoot() {
    co_await seconds(startDelay);
    for (int volley = 0; volley < ObscuredAttackTime; ++volley) {
        // Projectile needs at least as many entries as startPos, since both are read with the
        // muzzle's index.
        for (int muzzle = 0; muzzle < startPos.size(); ++muzzle) clone(Projectile[muzzle], startPos[muzzle]);
        co_await seconds(ObscuredCoolTime);
    }
}

void Clone::on_frame() {
    if (!StageManager::Member()) destroy();
    // Set anew each frame, so these parts stay upright while the object turns.
    for (const Ref<Object>& upright : dontRotate) upright->set_angle(0);
}
