/*
 * Lets the member aim a skill with a stick and fire it on release, then makes it wait. Each frame
 * on_frame finds the owner and, if that is the member in play, SkillEnabledLogic reads the button:
 * pressing slows the game and locks the other sticks, holding shows the aim, and letting go calls
 * Release, which fires if the stick was far enough out. FireSkill spawns the attack and sets the
 * wait from initCoolTime, which SetCoolDown must have worked out before. The countdown routine and
 * on_start both go by actualCoolDown and skillUsed.
 */
#include "game/stage/player/skill.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/effects/line.h"
#include "engine/render/sprite.h"
#include "game/core/game_manager.h"
#include "game/stage/attacks/projectile.h"
#include "game/stage/player/player.h"
#include "game/stage/screens/skill_joy.h"
#include "game/stage/screens/ui_manager.h"
#include "game/stage/stage_manager.h"

DESCRIBE(Skill, canUseOnlyOnce, skillNumber, bindedPlayerNumber, skillIcon, sr, Melee, spawnPos, Projectile, startPos,
         dontRotate, dontDrawLine, drawOneLineOnly, cantRotate, slowTime, coolTime, safetyCoolTime, noCoolTimeOnStart,
         initCoolTime, actualCoolDown, isGroupSkill, skillUsed, skillCancelRadius, FireSkill, CancelSkill, MakeReady)
DESCRIBE(AimLine, Line)

namespace {
constexpr float countdown_tick = 0.1f, seconds_between_line_points = 0.2f;
}

void Skill::on_create() {
    if (Projectile.empty()) return;
    for (int index = 0; index < (drawOneLineOnly ? 1 : startPos.size()); ++index)
        lr.push_back(startPos[index]->get<Line>());
}

void Skill::on_enable() {
    Face(prev);
    GameManager::instance->FixGameSpeed();
    SkillDisabledLogic();
    // Restarts an unfinished countdown from the time it had left.
    on_start();
}

void Skill::on_start() {
    if (actualCoolDown != 0 && !skillUsed) ForceCoolDown();
}

void Skill::SetCoolDown() {
    const StageManager& stage = *StageManager::instance;
    noCoolTimeOnStart |= stage.useUltimateCharacters();
    // With a safetyCoolTime of 0.5, a coolTime of 8 and a coolBonus of 0.75 this is 0.5 + 6 = 6.5
    // seconds; a group skill gets 0.5.
    initCoolTime = safetyCoolTime + (isGroupSkill ? 0 : coolTime * stage.spawnedPlayers[bindedPlayerNumber]->coolBonus);
    actualCoolDown = noCoolTimeOnStart || (stage.ContinueUsed && !isGroupSkill) ? 0 : initCoolTime;
}

void Skill::ForceCoolDown() {
    // Two countdowns at once would each take off their ticks, and the wait would halve.
    countdown.stop();
    countdown = start(coolDown());
}

void Skill::MakeReady() {
    actualCoolDown = 0;
    skillUsed = false;
}

Routine Skill::coolDown() {
    skillUsed = false;
    while (actualCoolDown != 0 && !skillUsed) {
        const StageManager& stage = *StageManager::instance;
        // While this fails the routine goes on ticking but takes nothing off, so the wait is
        // paused. The floor of 0 lets the tests compare with 0 exactly.
        if (stage.currentPlayer && (!isGroupSkill || stage.Fighting()))
            actualCoolDown = std::max(actualCoolDown - countdown_tick, 0.0f);
        if (actualCoolDown != 0) co_await seconds(countdown_tick);
    }
}

void Skill::on_frame() {
    const StageManager& stage = *StageManager::instance;
    const Ref<Player> owner = isGroupSkill ? stage.currentPlayer : stage.spawnedPlayers[bindedPlayerNumber];
    if (!owner) {
        SkillDisabledLogic();
        // A member's own skill goes with it, while a group skill stays for the next current
        // member.
        if (!isGroupSkill) destroy();
    } else if (owner == stage.currentPlayer) {
        SkillEnabledLogic();
    }
}

void Skill::SkillDisabledLogic() {
    CancelSkill();
    LockOtherControls(false);
}

void Skill::SkillEnabledLogic() {
    GameManager& game = *GameManager::instance;
    if (game.pauseTime == 0) return;
    const Ref<Player> member = StageManager::Member();
    if (!member->InControl()) return SkillDisabledLogic();
    move_with(member);
    if (actualCoolDown != 0) return CancelSkill();

    const std::string button = "Skill" + std::to_string(skillNumber);
    const vec2 stick(input::axis(button + "X"), input::axis(button + "Y"));
    if (input::pressed(button)) {
        game.gameSpeed = slowTime;
        aiming = true;
        LockOtherControls(true);
    }
    if (input::held(button)) {
        Aim(stick);
    } else if (aiming || input::released(button)) {
        // A release that came and went while the game stood still ends the aim too, but fires nothing.
        if (!input::released(button)) prev = vec2(0);
        Release();
    }
    // Written last, so that Release goes by the stick of the frame before, not of the release
    // itself.
    prev = stick;
}

void Skill::Aim(vec2 stick) {
    Face(stick);
    for (const Ref<Object>& upright : dontRotate) upright->set_angle(0);
    const bool aimed = glm::length(stick) >= skillCancelRadius;
    ShowAim(aimed);
    if (aimed && !dontDrawLine) DrawFlights();
}

void Skill::Release() {
    aiming = false;
    GameManager::instance->FixGameSpeed();
    if (glm::length(prev) >= skillCancelRadius) FireSkill();
    SkillDisabledLogic();
}

void Skill::FireSkill() {
    GameManager::instance->FixGameSpeed();
    Face(prev);
    if (Melee) clone(Melee, spawnPos->position(), cantRotate ? 0 : spawnPos->angle());
    // Needs a Projectile entry for each launch point.
    for (int index = 0; index < startPos.size(); ++index) clone(Projectile[index], startPos[index]);
    actualCoolDown = initCoolTime;
    // With canUseOnlyOnce this stays set and on_start begins no countdown, so a nonzero
    // actualCoolDown lasts until something such as MakeReady clears it.
    skillUsed = true;
    if (!canUseOnlyOnce) ForceCoolDown();
    CancelSkill();
}

void Skill::CancelSkill() {
    ShowAim(false);
}

void Skill::Face(vec2 stick) {
    if (!cantRotate) set_angle(angle_of(stick));
}

void Skill::ShowAim(bool on) {
    for (const Ref<Sprite>& sprite : sr) sprite->set_enabled(on);
    for (const Ref<Line>& line : lr)
        if (line) line->set_enabled(on && !dontDrawLine);
}

void Skill::DrawFlights() {
    for (int index = 0; index < lr.size(); ++index) {
        Line& line = *lr[index];
        // In the launch point's own space, so that the line is drawn in step with the member.
        line.world_space = false;
        for (int point = 0; point < line.points.size(); ++point)
            line.points[point] =
                line.to_local(PointPos(*Projectile[index], index, seconds_between_line_points * float(point)));
    }
}

vec2 Skill::PointPos(const ::Projectile& p, int index, float t) const {
    const Transform& from = *startPos[index];
    // For a level aim, a launchForce of 10 and a gravity_scale of 1, t = 0.4 lies 4 units ahead,
    // shifted by 0.08 times gravity.
    return vec2(from.position()) + from.right() * p.launchForce * t +
           0.5f * physics::gravity * p.rb->gravity_scale * t * t;
}

void Skill::LockOtherControls(bool locked) {
    if (!UIManager::instance) return;
    const auto& sticks = UIManager::instance->skillJoys;
    // This skill's own stick stays free, or the aim could not be finished.
    for (int number = 0; number < sticks.size(); ++number)
        if (number != skillNumber) sticks[number]->Lock = locked;
    UIManager::instance->SetMovePad(locked);
}
