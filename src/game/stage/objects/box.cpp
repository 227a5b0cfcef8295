/*
 * Takes blows until `Health` runs out, then breaks into its drops and is switched off. Both damage
 * calls go through `Withstands`; the one without sound leaves out the hit sound, but breaking is
 * still heard.
 */
#include "game/stage/objects/box.h"

#include "game/core/sound/sound_manager.h"
#include "game/stage/pickups/items.h"

DESCRIBE_DERIVED(Box, HitSquash, isDead, Health, effectToInstantiate, enemyHit, enemyDie, itemsToInstantiate,
                 superBounce, DontTakeHitByEnemyAttack, AbsorbEnemyAttack, halfVolume, TakeDamage,
                 TakeDamageWithoutSound)

void Box::TakeDamage(int damage, bool isEnemyAttack) {
    // This returns before `Health` is touched. `TakeDamageWithoutSound` isn't told who attacks and
    // has no such exemption.
    if (isEnemyAttack && DontTakeHitByEnemyAttack) return;
    if (Withstands(damage)) Play(enemyHit);
}

bool Box::Withstands(int damage) {
    Health -= damage;
    // `std::exchange` sets `isDead` and yields its old value, so `Break` runs once and a later
    // blow counts as withstood.
    if (Health <= 0 && !std::exchange(isDead, true)) {
        Break();
        return false;
    }
    Squash();
    return true;
}

void Box::Break() {
    clone(effectToInstantiate, position(), 0);
    Play(enemyDie);
    for (const auto& drop : itemsToInstantiate) {
        const Ref<Items> item = clone(drop, position(), 0)->get<Items>();
        // A drop without an `Items` component stays where the box stood, with no bounce.
        if (!item) continue;
        item->DelayedEnableCollision();
        if (superBounce)
            item->Bounce(30, 10, 30);
        else
            item->Bounce(15, 3.5f, 8.5f);
    }
    set_active(false);
}

void Box::Play(const Sound& sound) const {
    if (halfVolume)
        SoundManager::instance->PlaySoundHalf(sound);
    else
        SoundManager::instance->PlaySound(sound);
}
