/*
 * Chooses each frame which clip a boss's turret plays, from the turret's permission to shoot, the
 * boss's colliders, the presence of a player and the boss's health.
 */
#include "game/bosses/common/turret_act.h"

#include "engine/animation/animator.h"
#include "game/bosses/common/fading_boss.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/enemies/shooter.h"
#include "game/stage/stage_manager.h"

DESCRIBE(TurretAct, furyAt)

void TurretAct::on_frame() {
    const Ref<FadingBoss> boss = get_in_parents<FadingBoss>();
    const bool armed = get<Shooter>()->allowShoot && boss->Solid() && StageManager::instance->currentPlayer;
    // With furyAt at 0.3 and 1000 health, fury begins at 300.
    const bool furious = float(boss->enemy->obscuredHealth) <= furyAt * float(boss->enemy->health);
    const std::string_view clip = !armed ? "rest" : furious ? "fury" : "attack";
    // The fade starts only when the clip changes; asked for every frame, it would begin again each
    // time. The view may be kept because it points at string literals.
    if (std::exchange(playing_, clip) != clip) get<Animator>()->cross_fade(std::string(clip), 0.2f);
}
