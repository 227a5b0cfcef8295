#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
} // namespace engine
class ChasePattern;

/// The traitors' signature moves, shared by the trio's own fight and by the last chapter, where they come back as
/// puppets and as the final boss's summons. Each move takes the parts it works by value, so that it can be awaited
/// as a step of the caller's own routine; what comes before and after it stays with the caller.
///
/// Make the routine in a statement of its own and await it in the next (`Routine fan = Fan({...}); co_await fan;`):
/// the compiler frees a temporary built in the same statement as a `co_await` twice.
namespace traitor_moves {

/// A traitor's place minus the hero's; zero when there is no hero.
vec2 from_member(const Component& traitor);
/// The angle of a part that points at the hero, for a `from_member` difference.
float aim_angle(vec2 diff);
/// One unit toward the hero, or nothing when the hero stands right there.
vec2 toward(vec2 diff);

/// The wizard's blast: the hands draw apart while the orb grows, snap together, and the orb bursts.
struct WizardBlast {
    Ref<Transform> leftHand, rightHand;
    List<Ref<Sprite>> weaponSprites;
    Ref<Object> explosionMaker;
    Template<Object> explosion, explosionBullet;
    Sound explosionSound;
};
Routine Blast(WizardBlast parts);

/// The warrior's wind-up: the weapon, squared to its rotater, shrinks from thrice its size as it shows.
struct WarriorWindUp {
    Ref<Transform> rotater, weapon;
    List<Ref<Sprite>> weaponSprites;
};
Routine WindUp(WarriorWindUp parts);

/// One of the warrior's fans: a shake, ten shards thrown off the swinging weapon, and a breath.
struct WarriorFan {
    Ref<Transform> weapon, muzzle;
    Template<Object> bullet;
    Sound bulletSound;
};
Routine Fan(WarriorFan parts);

/// The paladin's lance: the pivot it turns on, the lance along it, and the lance's pictures.
struct PaladinLance {
    Ref<Transform> center, weapon;
    List<Ref<Sprite>> weaponSprites;
};

/// The paladin's wind-up: the lance, drawn far out on a pivot seven and a half times its size, comes back into the
/// hand and shows over two seconds, turned to `angle`.
Routine LanceWindUp(PaladinLance parts, float angle);

/// The paladin's thrust: the lance shoots out along its pivot with the dash sound and a shake.
void LanceThrust(const PaladinLance& parts, const Sound& dashSound);

/// The paladin's trail behind a thrust: five stings from the lance's tip along its heading, then it backs off as
/// the lance fades, thirty more from the same place, and the lance comes home.
Routine LanceTrail(PaladinLance parts, Ref<Transform> muzzle, Template<Object> bullet, Ref<ChasePattern> follow);

/// A run of the paladin's stings: one every tenth of a second, scattered round a point and all on one heading.
struct PaladinStings {
    Template<Object> bullet;
    vec3 from;
    float heading;
    int count;
};
Routine Stings(PaladinStings parts);

} // namespace traitor_moves
