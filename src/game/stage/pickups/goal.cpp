/*
 * Ends a stage or a round when the member touches a chest, or plays out a figure's vanishing.
 * Touchable calls Touched, and each override calls Take, which blocks a second touch, before it
 * shows effects and sounds. The chests do nothing once the member is clear, and they hold it in
 * place; EventGoal and ArenaGoal do so through end_fight_at and then fire their event. ArenaGoal
 * alone resets itself for another round.
 */
#include "game/stage/pickups/goal.h"

#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/render/sprite.h"
#include "game/core/game_manager.h"
#include "game/core/visibility/disappear.h"
#include "game/stage/attacks/hits.h"
#include "game/stage/pickups/items.h"
#include "game/stage/player/player.h"
#include "game/stage/screens/ui_manager.h"
#include "game/stage/stage_manager.h"

DESCRIBE_DERIVED(Goal, Touchable, targetMask, sr, Effect)
DESCRIBE_DERIVED(EventGoal, Touchable, Effect, OnReachGoal)
DESCRIBE_DERIVED(ArenaGoal, Touchable, sr, getEvent)
DESCRIBE_DERIVED(FalseGoalCharacter, Touchable, srs, maxHP, EffectToInsantiate, fadeSpeed, targetScale)

namespace {

void end_fight_at(vec2 place) {
    remove_party_attacks();
    StageManager::Member()->HoldAt(place);
    UIManager::instance->Hud->set_active(false);
    GameManager::instance->FixGameSpeed();
}

} // namespace

void Goal::Touched() {
    if (StageManager::Member()->clear) return;
    Take();
    StageManager::Member()->HoldAt({XPos, position().y});
    // GetItem is called directly, so canEat has no say here, and items already taken return at
    // once.
    for (const Ref<Collider>& near : physics::overlap_box(position(), vec2(7.5f), targetMask))
        if (const Ref<Items> item = near->get<Items>(); item && near->tag() == "Items") item->GetItem();
    Celebrate();
    Effect->Explode();
    UIManager::instance->GameClear();
}

void EventGoal::Touched() {
    if (StageManager::Member()->clear) return;
    Take();
    Celebrate();
    Effect->Explode();
    end_fight_at({XPos, position().y});
    OnReachGoal();
}

void ArenaGoal::Touched() {
    if (!StageManager::Member()->clear) start(StageClear());
}

Routine ArenaGoal::StageClear() {
    Take();
    Celebrate();
    end_fight_at(position());
    tween::fade(sr, 0, 1);
    tween::scale(sr, 3, 1);
    co_await seconds(1);
    getEvent();

    // Ends the fade and the scaling before their values are restored, or a leftover step could
    // overwrite them.
    tween::kill(sr);
    get = false;
    col->set_enabled(true);
    rb->gravity_scale = 1;
    rb->halt();
    sr->color.a = 1;
    sr->set_scale(2);
    set_local_position({0, 5});
    set_active(false);
}

void FalseGoalCharacter::Touched() {
    // Must come before the new scaling starts, since it would stop that as well.
    tween::kill(*this);
    Take();
    // Player::Heal caps the amount at the maximum, so this fills the health of a smaller pool.
    if (maxHP) StageManager::Member()->Heal(50000);
    Celebrate();
    tween::scale(*this, targetScale, fadeSpeed);
    tween::fade(srs, 0, fadeSpeed);
    clone(EffectToInsantiate, position());
    destroy_after(fadeSpeed);
}
