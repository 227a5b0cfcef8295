/*
 * Plays the ultimate attack in two layers. Lasthale fans out one Singlehale per character slot,
 * switches on those whose profile wears a legendary ring, and starts them one after another. Each
 * Singlehale then runs its own timed sequence, fires a laser and destroys itself, while Lasthale
 * holds the party's invincibility until it is destroyed.
 */
#include "game/stage/allies/lasthale.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/game_manager.h"
#include "game/core/portraits/dynamic_profile_image.h"
#include "game/core/records/ring_data.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/attacks/melee.h"
#include "game/stage/stage_manager.h"

DESCRIBE(Singlehale, Character, Weapon, NameText, CharacterImage, Lazer, AppearTime, BackwarDistance, BackwardEase,
         DashTime, DashDistance, DashEase, DisapperTime, ShakeTime, Warp, LazerSounds, haleColor, Attack)
DESCRIBE(Lasthale, HalfDamage, Dashes)

namespace {

constexpr float weapon_lead = 5, degrees_between_dashes = 40;

// Goes through the whole list, so the last legendary ring wins. An empty slot or a profile without
// such a ring gives an empty result.
Ref<RingData> last_legendary_ring(const Nullable<CharacterData>& profile) {
    Ref<RingData> found;
    if (profile)
        for (const Ref<RingData>& ring : profile->equippedRings)
            if (ring && ring->Grade == Grade::Legendary) found = ring;
    return found;
}

} // namespace

Routine Singlehale::Attacking() {
    SoundManager::instance->PlaySoundFast(Warp);
    // Fully visible halfway through the drawing back.
    Fade(1, AppearTime * 0.5f, 0);
    tween::move_local_x(Character, BackwarDistance, AppearTime).ease(BackwardEase);
    tween::rotate_local(Character, 20, AppearTime);
    // The weapon stays behind the portrait by weapon_lead here and runs ahead of it by the same
    // amount in the lunge.
    tween::move_local_x(Weapon, BackwarDistance - weapon_lead, AppearTime).ease(BackwardEase);
    tween::turn_by(Weapon, 540, AppearTime).ease(Ease::OutBack);
    co_await seconds(AppearTime);

    tween::move_local_x(Character, DashDistance, DashTime).ease(DashEase);
    tween::rotate_local(Character, 0, DashTime);
    tween::move_local_x(Weapon, DashDistance + weapon_lead, DashTime).ease(DashEase);
    // The laser leaves as the lunge begins, not when it ends.
    Fire();
    co_await seconds(DashTime);

    tween::shake_position(*this, {.strength = vec3(ShakeTime)}, ShakeTime);
    // The delay and the fade together last exactly DisapperTime. With 1 second it waits 0.8 and
    // fades for 0.2, so it is invisible just as it is destroyed.
    Fade(0, DisapperTime * 0.2f, DisapperTime * 0.8f);
    co_await seconds(DisapperTime);
    destroy();
}

void Singlehale::Fade(float alpha, float duration, float delay) const {
    tween::fade(NameText, alpha, duration).delay(delay);
    tween::fade(CharacterImage, alpha, duration).delay(delay);
    tween::fade(Weapon, alpha, duration).delay(delay);
}

void Singlehale::Fire() const {
    for (const Sound& sound : LazerSounds) SoundManager::instance->PlaySoundFast(sound);
    CameraManager::instance->ColorCamera(haleColor, 3.5f);
    CameraManager::instance->ShakeCamera(0.1f, 4.5f);
    SoundManager::instance->Vibrate(1, 0.1f);
    const Ref<Melee> laser = clone(Lazer, position(), angle());
    // This must follow the clone, because Melee settles ObscuredExtraPower on creation and a
    // change to extraPower would come too late. It is a whole-number division: 100 becomes 12.
    if (Lasthale::HalfDamage) laser->ObscuredExtraPower /= 8;
}

void Lasthale::on_create() {
    for (int slot = 0; slot < Dashes.size(); ++slot) {
        Singlehale& dash = *Dashes[slot];
        // Slots 0, 1 and 2 point at 0, 40 and 80 degrees. The laser takes over this angle when it
        // is fired.
        dash.set_local_angle(degrees_between_dashes * float(slot));
        // characterSlots must have an entry for each dash, because the same index is used for
        // both.
        const Ref<RingData> ring = last_legendary_ring(GameManager::instance->characterSlots[slot]);
        if (!ring) continue;
        dash.Weapon->image = ring->Icon->image;
        dash.Character->profileNumber = slot;
        dash.set_active(true);
    }
    start(Attacking());
}

Routine Lasthale::Attacking() {
    // Set before the first dash. Projectile reads this flag too, and breaks neither shield nor
    // treasure while it is on.
    StageManager::instance->isFinalSkillInvincible = true;
    for (const Ref<Singlehale>& dash : Dashes) {
        if (dash && dash->active() && dash->enabled()) dash->Attack();
        // Empty slots wait as well, so each strike keeps the moment that belongs to its slot.
        co_await seconds(0.1f);
    }
    co_await seconds(5);
    destroy();
}

// The stage manager may already be gone when the object is torn down, hence the check.
void Lasthale::on_destroy() {
    // Here, so that the party is mortal again even if the attack is cut short.
    if (StageManager::instance) StageManager::instance->isFinalSkillInvincible = false;
}
