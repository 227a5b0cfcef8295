/*
 * Runs one party member: its stats, its health and its movement. SetPlayer or SetPlayerTutorial
 * comes first, to reset the bonuses, work out the health and spawn the skills. Each frame on_frame
 * reads the input and Steer turns it into a velocity, adding pushX and pushY, which are set from
 * outside and wear off. Damage and healing go through HealthPool, which is either the stage's
 * shared health or the member's own. The stop flag overrides steering and blocks hits, while clear
 * shuts out input but lets the member sink.
 */
#include "game/stage/player/player.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particles.h"
#include "engine/render/sprite.h"
#include "game/core/game_manager.h"
#include "game/core/records/ring_data.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/player/skill.h"
#include "game/stage/screens/ui_manager.h"
#include "game/stage/stage_manager.h"

DESCRIBE(Player, Class, playerNumber, Ranks, maxHealth, health, classHealth, classHealthMultiplier,
         classPowerMultiplier, classSpeed, healthBonus, powerBonus, coolBonus, speedBonus, Col, rb, sr, ps, jumpVal,
         deadEffect, hitSound, stop, clear, skill1, skill2, skill3, skill1Price, skill2Price, skill3Price,
         spawnedSkills, dontLockRotationOnStop, dontLockMoveOnStop, pushX, pushY, Binded, TakeDamage, Heal, RotateHead,
         Hold, HoldAt, InControl)

namespace {
constexpr int least_health = 50;
} // namespace

void Player::ResetStats() {
    healthBonus = 0;
    powerBonus = coolBonus = 1;
    speedBonus = classSpeed;
    spawnedSkills.assign(Skill::slots, nullptr);
}

void Player::ApplyUpgrades(const CharacterData& profile) {
    for (const auto& ring : profile.equippedRings) {
        if (!ring) continue;
        healthBonus += ring->healthBonus;
        powerBonus *= ring->powerBonus;
        coolBonus *= ring->coolTimeDecrease;
    }
    const GameData& progress = GameManager::instance->gameData;
    const float power_step = StageManager::instance->useUltimateCharacters() ? 0.5f : 0.05f;
    // Rings worth 500 and a healthData of 10 give 500 + 2500 = 3000, which a classHealthMultiplier
    // of 2 makes 6000. The sum is kept in 64 bits until saturate.
    healthBonus = saturate((healthBonus + std::clamp(progress.healthData, 0, 50) * 250LL) * classHealthMultiplier);
    // A ring product of 1.2 with a powerData of 10 gives 1.2 + 0.5 = 1.7 before the class
    // multiplier, or 6.2 with ultimate characters.
    powerBonus = (powerBonus + float(std::min(progress.powerData, 30)) * power_step) * classPowerMultiplier;
    // Full upgrades take off 0.25, so without rings Skill::SetCoolDown scales coolTime by 0.75.
    coolBonus -= float(std::min(progress.coolDownData, 10)) * 0.025f;
}

Picture Player::skill_icon(int skill, int level) const {
    const List<Template<Skill>>& levels = skill_list(skill);
    return levels.has_index(level - 1) ? levels[level - 1]->skillIcon : Picture();
}

void Player::AddSkill(int number, const List<Template<Skill>>& levels, int level) {
    if (level <= 0) return;
    // A level past the end takes the last entry: level 5 in a list of 3 uses index 2.
    const Ref<Skill> skill = clone(levels[std::min(level, levels.size()) - 1], position());
    skill->bindedPlayerNumber = playerNumber;
    skill->skillNumber = number;
    // Reads the bindedPlayerNumber set above and this member's coolBonus, which is why SetPlayer
    // applies the upgrades before it adds skills.
    skill->SetCoolDown();
    spawnedSkills[number] = skill;
}

void Player::SetPlayer(int characterDataNumber) {
    const CharacterData& profile = *GameManager::instance->characterSlots[characterDataNumber];
    ResetStats();
    const bool veteran = Ranks.size() > 1 && profile.skill2Level > 0 && profile.skill3Level > 0;
    for (int rank = 0; rank < Ranks.size(); ++rank) Ranks[rank]->set_active(rank == int(veteran));
    ApplyUpgrades(profile);
    AddSkill(0, skill1, std::max(profile.skill1Level, 1));
    AddSkill(1, skill2, profile.skill2Level);
    AddSkill(2, skill3, profile.skill3Level);

    // A healthBonus of 1000, healthLevel 10 and classHealth 2 give 2000. That becomes 2050 of the
    // member's own, or 10000 added to the shared maximum.
    const long long earned = healthBonus + 50LL * profile.healthLevel * classHealth;
    if (StageManager::instance->useUltimateCharacters()) {
        maxHealth = saturate(std::max(earned * 5, (long long)least_health));
        int& shared = StageManager::instance->sharedMaxHealth;
        shared = saturate((long long)shared + maxHealth);
    } else {
        health = maxHealth = saturate(std::max(earned + 50, (long long)least_health));
    }
}

void Player::SetPlayerTutorial() {
    ResetStats();
    Ranks[0]->set_active(true);
    AddSkill(0, skill1, 1);
    health = maxHealth = least_health;
}

// Returns a reference, so that TakeDamage and Heal write to whichever pool is in use.
int& Player::HealthPool() {
    StageManager& stage = *StageManager::instance;
    return stage.useUltimateCharacters() ? stage.sharedHealth : health;
}

bool Player::Survives() {
    if (StageManager::instance->useTutorialCharacters()) health = std::max(health, 10);
    return HealthPool() > 0;
}

/// Dead or fallen. Further contacts of the same step still arrive, and must not cost again.
bool Player::Gone() {
    return !active() || doomed() || HealthPool() <= 0;
}

void Player::TakeDamage(int dmg) {
    StageManager& stage = *StageManager::instance;
    if (stage.isSkillShielded || stage.isHitInvincible || stop || Gone()) return;
    if (stage.Clear || stage.isFinalSkillInvincible) return;

    // A hit that rounds to 0, such as 1 at a multiplier of 0.4, costs nothing but still leads to
    // HitInvincible below.
    if (const int damage = round_to_int(stage.actualDamageMultiplier * float(dmg)); damage != 0) {
        stage.noHit = false;
        // The shield spares health and noDamage, but noHit is lost already.
        if (stage.isTreasureShielded) {
            UIManager::instance->ShowDamageTaken(fmt::format("-{}\n<size=45>(No Damage)</size>", damage));
            stage.TreasureShielding();
        } else {
            HealthPool() -= damage;
            UIManager::instance->ShowDamageTaken(fmt::format("-{}", damage));
            stage.noDamage = false;
            clone(deadEffect, position());
            SoundManager::instance->PlaySound(hitSound);
        }
    }
    if (Survives())
        stage.HitInvincible();
    else
        stage.CharacterDieEvent();
}

void Player::Heal(int amount) {
    const StageManager& stage = *StageManager::instance;
    HealthPool() = std::min(stage.useUltimateCharacters() ? stage.sharedMaxHealth : maxHealth, HealthPool() + amount);
}

void Player::RotateHead(float Angle) {
    tween::rotate_local(*this, Angle, 0.1f);
}

void Player::Hold() {
    RotateHead(0);
    stop = true;
    rb->halt();
}

void Player::HoldAt(vec2 place) {
    Hold();
    set_position(vec3(place, position().z));
}

void Player::EnableAllSprites(bool Enable) {
    for (const Ref<Sprite>& sprite : sr) sprite->set_enabled(Enable);
}

void Player::BlinkAllSprites() {
    for (const Ref<Sprite>& sprite : sr) sprite->set_enabled(!sprite->enabled());
}

void Player::EnableCollision(bool Enable) {
    Col->set_enabled(Enable);
}

void Player::SwitchSkills(bool on) {
    for (const Ref<Skill>& skill : spawnedSkills) {
        if (!skill) continue;
        // Hides the aim and frees the other controls first, as an inactive skill gets no frame in
        // which to do it.
        skill->SkillDisabledLogic();
        skill->set_active(on);
    }
}

void Player::Emit(bool on) {
    for (const Ref<Particles>& trail : ps) trail->emitting = on;
}

void Player::Steer(float move, bool rising) {
    const float delta = timing::delta(), top_speed = run_speed * speedBonus;
    // The first frame without steering still writes a zero, which stops the roll; after that x is
    // no longer set from the input.
    if (!Binded && (move != 0 || prevMoveValue != 0)) rb->velocity.x = move * top_speed;
    prevMoveValue = move;

    // At a bonus of 1 it rises at 7.5 at once, and after letting go takes 15 / 20 = 0.75 seconds
    // to reach -7.5.
    jumpVal = rising ? rise_speed * speedBonus
                     : move_towards(jumpVal, -rise_speed * speedBonus, sink_acceleration * speedBonus * delta);
    if (!Binded) rb->velocity = {pushX + std::clamp(rb->velocity.x, -top_speed, top_speed), jumpVal + pushY};
    pushX = move_towards(pushX, 0, 60 * delta);
    // A pushY of -15 wears off in 1.5 seconds, a pushX of 15 in 0.25.
    pushY = move_towards(pushY, 0, 10 * delta);
}

void Player::on_frame() {
    speedBonus = approach(speedBonus, classSpeed, 0.1f * timing::delta());
    rb->freeze_rotation = stop && !dontLockRotationOnStop;
    if (stop) {
        // Keeps an old rise or sink from carrying over into its release.
        jumpVal = 0;
        if (!dontLockMoveOnStop) rb->velocity.x = 0;
        return Emit(false);
    }

    const float move = clear ? 0 : input::axis("Move");
    const bool rising = !clear && input::held("Jump");
    Steer(move, rising);
    if (Binded) {
        rb->velocity.x = 0;
        // Full steering leans it towards half a radian, about 28.6 degrees.
        return set_local_angle(approach_angle(local_angle(), to_degrees(-0.5f * move), 5 * timing::delta()));
    }
    if (!StageManager::instance->isHitInvincible) Emit(move != 0 || rising);
    // Rolls 90 degrees for each unit travelled: at a speed of 10, 900 degrees a second.
    turn(-90 * rb->velocity.x * timing::delta());
}

void Player::on_after_frame() {
    if (const Ref<Camera> camera = Camera::main()) input::set_aim_origin(camera->world_to_screen(position()));
}

void Player::on_trigger_enter(Collider& other) {
    if ((other.tag() != "Fall" && other.tag() != "PlayerFall") || Gone()) return;
    clone(deadEffect, position());
    StageManager::instance->LavaFall();
}
