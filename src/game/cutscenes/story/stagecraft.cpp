/*
 * Holds the steps that story scenes share for taking over the stage and giving it back. They act
 * on the current member, camera and screens through the global accessors and keep no state of
 * their own, so a scene that calls hold_member must later call release_member to return control
 * and speed.
 */
#include "game/cutscenes/story/stagecraft.h"

#include "game/cutscenes/story/story.h"
#include "game/stage/attacks/hits.h"
#include "game/stage/player/skill.h"

namespace story {

namespace {

void remove_tagged(std::string_view tag) {
    for (const Ref<Object>& object : find_tagged(tag)) object->destroy();
}

void unpause() {
    game().pauseTime = 1;
    game().RefreshTimeScale();
}

} // namespace

Routine hold_member(Ref<Object> place) {
    co_await member_in_play();
    // Skills are cancelled before the speed is fixed, so the fixed speed has the last word.
    // Entries of the list may be empty.
    for (const Ref<Skill>& skill : member().spawnedSkills)
        if (skill) skill->CancelSkill();
    game().FixGameSpeed();
    member().HoldAt(place ? place->position() : member().position());
    screens().Hud->set_active(false);
}

void release_member() {
    member().stop = false;
    screens().Hud->set_active(true);
    screens().coinText->set_active(true);
    game().ApplyGameSpeed();
}

bool member_is(characterClass first, characterClass second) {
    const Ref<Player> hero = StageManager::Member();
    return hero && (hero->Class == first || hero->Class == second);
}

void turn_head(float angle) {
    if (const Ref<Player> hero = StageManager::Member()) hero->RotateHead(angle);
}

void clean_field() {
    remove_party_attacks();
    remove_tagged("Box");
}

void remove_enemy_attacks() {
    remove_tagged("EnemyAttack");
}

void frame(float zoom, float add_x, float add_y) {
    // The reset goes first, so that the zoom and offsets set after it stand.
    camera().ResetCamera();
    camera().zoom = zoom;
    camera().addX = add_x;
    camera().addY = add_y;
}

void frame(Ref<Object> point) {
    camera().target = point;
    camera().zoom = point->local_position().z;
}

void flash(Color color, float time) {
    screens().Cover->set_active(true);
    screens().Cover->color = color;
    tween::fade(screens().Cover, 0, time);
}

void fade_cover(float alpha, float time) {
    const Ref<Image> cover = screens().Cover;
    if (!cover->active_self()) cover->color.a = 0;
    cover->set_active(true);
    tween::fade(cover, alpha, time);
}

void restore_cover(Color original) {
    // A fade still running would go on changing the alpha after the colour is restored.
    tween::kill(screens().Cover);
    screens().Cover->color = original;
    screens().Cover->set_active(false);
}

Routine show_fake_chest(Ref<EventGoal> chest, Ref<Particles> effect) {
    effect->set_position(chest->position());
    effect->set_active(true);
    // An effect of 1.5 seconds brings the chest on after 2.
    co_await seconds(effect->duration + 0.5f);
    chest->set_active(true);
}

Routine offer_treasure(bool owned, Ref<EventGoal> chest, Ref<Particles> effect) {
    if (owned) {
        stage().SpawnChest();
        co_return;
    }
    // The move must come first, because show_fake_chest puts the effect where the chest stands.
    chest->set_position(stage().Chest->position());
    co_await show_fake_chest(chest, effect);
}

void mark_told(bool& flag) {
    flag = true;
    game().SaveOptionData();
}

void exit_to(int scene) {
    // Ends the pause before the scene changes, so it is not carried over.
    unpause();
    game().ChangeSceneTo(scene);
}

void exit_by(int offset) {
    unpause();
    game().ChangeSceneBy(offset);
}

} // namespace story
