#include "game/bosses/common/turret_act.h"

#include "engine/animation/animator.h"
#include "game/bosses/common/fading_boss.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/enemies/shooter.h"
#include "game/stage/stage_manager.h"

DESCRIBE(TurretAct, boss, turret, furyAt)

void TurretAct::on_frame() {
    const bool armed = turret->allowShoot && boss->Solid() && StageManager::instance->currentPlayer;
    const bool furious = float(boss->enemy->obscuredHealth) <= furyAt * float(boss->enemy->health);
    const std::string_view clip = !armed ? "rest" : furious ? "fury" : "attack";
    if (std::exchange(playing_, clip) != clip) get<Animator>()->cross_fade(std::string(clip), 0.2f);
}
