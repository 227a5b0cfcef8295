// What protects the party, and what a fall costs it.

#include "game/core/camera/camera_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/visibility/blink.h"
#include "game/stage/allies/invincible.h"
#include "game/stage/player/player.h"
#include "game/stage/player/skill.h"
#include "game/stage/screens/ui_manager.h"
#include "game/stage/stage_manager.h"

void StageManager::HitInvincible() {
    if (!currentPlayer) return;
    // A new hit restarts the protection. The old blinking has to be stopped, or its end would
    // lower isHitInvincible in the middle of the new one.
    CurrentInvincible.stop();
    CurrentInvincible = start(Blinking());
}

Routine StageManager::Blinking() {
    isHitInvincible = true;
    co_await blink(
        [this] {
            if (currentPlayer) currentPlayer->BlinkAllSprites();
        },
        25, 0.1f);
    isHitInvincible = false;
    if (currentPlayer) currentPlayer->EnableAllSprites(true);
    // Started as a routine of its own, so that a hit which stops CurrentInvincible cannot cut it
    // off while collisions are disabled.
    start(ResetAll());
}

/// Whatever still touches a member touches it anew, and so hurts again.
Routine StageManager::ResetAll() {
    for (const Ref<Player>& member : spawnedPlayers)
        if (member) member->EnableCollision(false);
    co_await next_frame();
    // Members are tested again because one may have been destroyed during the frame in between.
    for (const Ref<Player>& member : spawnedPlayers) {
        if (!member) continue;
        member->EnableCollision(true);
        member->EnableAllSprites(true);
    }
}

void StageManager::SkillShield(float Time) {
    // The latest call decides the end, even if it is the shorter one. A shield of 5 seconds
    // followed after 4 by one of 3 ends at 7; without the stop, the first timer would end it at 5.
    CurrentShielding.stop();
    isSkillShielded = true;
    CurrentShielding = after(Time, [this] { isSkillShielded = false; });
}

void StageManager::ShieldBreak() {
    if (!std::exchange(isSkillShielded, false)) return;
    const Ref<Invincible> aura = find_first<Invincible>();
    if (!currentPlayer || !aura) return;
    aura->destroy();
    clone(shieldDestroyEffect, currentPlayer->position());
    SoundManager::instance->PlaySoundFast(shieldBreakSounds[0]);
}

// The silent part of gaining the shield, used where no display or sound is wanted. It stops a
// recharge in progress, which would otherwise go on and grant the shield a second time.
void StageManager::GrantTreasureShield() {
    isTreasureShielded = true;
    shieldCoolDown = 0;
    CurrentRefill.stop();
}

void StageManager::RefillTreasureShield() {
    GrantTreasureShield();
    UIManager::instance->ShowShield(1);
    UIManager::instance->GetShieldAnimation();
    SoundManager::instance->PlaySoundFast(shieldGetSound);
}

void StageManager::GetJewelTearNecklaceItem() {
    if (GameManager::instance->gameData.jewelTearNecklace > 0) RefillTreasureShield();
}

void StageManager::TreasureBreak() {
    // The flag is only read here. TreasureShielding has to find it still raised, or it would
    // return before doing anything.
    if (!isTreasureShielded) return;
    clone(treasureDestroyEffect, currentPlayer->position());
    SoundManager::instance->PlaySoundSlow(shieldBreakSounds[1]);
    SoundManager::instance->PlaySoundSlow(treasureBreakSound);
    TreasureShielding();
}

void StageManager::TreasureShielding() {
    if (!std::exchange(isTreasureShielded, false)) return;
    const bool strong = HasSynergyWith(characterClass::Magician, characterClass::Healer);
    clone(strong ? PassiveShieldSkillStrong : PassiveShieldSkillWeak, currentPlayer->position());
    for (const Sound& sound : shieldBreakSounds) SoundManager::instance->PlaySoundFast(sound);
    UIManager::instance->ShowShield(0);
    // With the necklace at 1 a broken shield does not recharge; from 2 on it does.
    if (GameManager::instance->gameData.jewelTearNecklace >= 2) CurrentRefill = start(SuperShieldCharging());
}

Routine StageManager::SuperShieldCharging() {
    shieldCoolDown = float(shieldFillCoolDown);
    co_await seconds(1);
    while (FirstLivingMember()) {
        if (Fighting()) {
            shieldCoolDown -= 0.1f;
            // The bar moves from 0.1 to 0.85 while charging: with 35 seconds in all and 17.5 left
            // it shows 0.5 * 0.75 + 0.1 = 0.475. A full bar is left to RefillTreasureShield, so a
            // charging shield never looks ready. Time counts only while Fighting holds.
            UIManager::instance->ShowShield(clamp01(1 - shieldCoolDown / float(shieldFillCoolDown)) * 0.75f + 0.1f);
            if (shieldCoolDown <= 0) co_return RefillTreasureShield();
        }
        co_await seconds(0.1f);
    }
}

void StageManager::GetDemonRaceMedalItem() {
    if (GameManager::instance->gameData.demonRaceMedal <= 0 || !currentPlayer) return;
    for (const Ref<Skill>& skill : currentPlayer->spawnedSkills)
        if (skill && skill->isGroupSkill) skill->MakeReady();
}

void StageManager::LavaFall() {
    start(LavaFalling());
}

void StageManager::PayForFall(Player& member) {
    if (Clear || isFinalSkillInvincible) return SoundManager::instance->PlaySound(lavaSound);
    // Lowered before the shield is looked at, so an absorbed fall still counts as a hit. noDamage
    // is lowered only further down, where no shield took the blow.
    noHit = false;
    if (isTreasureShielded) {
        UIManager::instance->ShowDamageTaken("-20%\n<size=45>(No Damage)</size>");
        return TreasureShielding();
    }
    // The loss is truncated to whole points: a maximum of 57 gives 11.4 and costs 11.
    if (GameManager::instance->currentArea != Area::Final)
        member.health -= trunc_to_int(0.2f * float(member.maxHealth));
    UIManager::instance->ShowDamageTaken("-20%");
    noDamage = false;
    SoundManager::instance->PlaySound(lavaSound);
}

Routine StageManager::LavaFalling() {
    const Ref<Player> member = currentPlayer;
    // The camera offset is set aside for the length of the fall and put back below.
    const float addY = std::exchange(CameraManager::instance->addY, 0);
    GameManager::instance->FixGameSpeed();
    member->set_active(false);
    member->SwitchSkills(false);
    PayForFall(*member);

    // Asked once, after the fall is paid for, so that the wait and the choice of ending rest on
    // the same answer. A fatal fall skips the wait.
    const bool survives = member->Survives();
    if (survives) co_await seconds(1.5f);
    // Also after a fatal fall: the next member needs the camera and the shared skills.
    CameraManager::instance->addY = addY;
    member->SwitchSkills(true);
    if (!survives) co_return CharacterDieEvent();

    member->set_position(position());
    member->set_active(true);
    // The member returns hidden and HitInvincible brings it into view: it blinks the sprites and
    // enables them at the end.
    member->EnableAllSprites(false);
    HitInvincible();
}
