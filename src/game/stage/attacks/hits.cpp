/*
 * Holds the rules that the party's attacks share: how power is scaled, what counts as an enemy and
 * how a hit reaches it.
 */
#include "game/stage/attacks/hits.h"

#include "engine/physics/collider.h"
#include "game/stage/enemies/hostile_body.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

int party_power(int base) {
    const Ref<Player> member = StageManager::Member();
    // The fraction is dropped: a base of 5 with a bonus of 1.5 hits for 7. Without a member the
    // base stays as it is.
    return member ? trunc_to_int(float(base) * member->powerBonus) : base;
}

bool is_enemy(const Collider& touched) {
    return touched.tag() == "Enemy" || touched.tag() == "EnemyParts";
}

Ref<Collider> first_enemy(const List<Ref<Collider>>& found) {
    for (const Ref<Collider>& collider : found)
        if (is_enemy(*collider)) return collider;
    return nullptr;
}

void hurt_enemy(Collider& touched, int damage, bool silent) {
    const Ref<HostileBody> victim = touched.get<HostileBody>();
    // A body that is switched off takes no damage.
    if (!victim || !victim->enabled()) return;
    if (silent)
        victim->TakeDamageWithoutSound(damage);
    else
        victim->TakeDamage(damage);
}

// Destroys the objects outright, so bullets leave no hit effect and allies skip their death effect
// and sound.
void remove_party_attacks() {
    for (const char* tag : {"PlayerAttack", "Friend"})
        for (const Ref<Object>& object : find_tagged(tag)) object->destroy();
}
