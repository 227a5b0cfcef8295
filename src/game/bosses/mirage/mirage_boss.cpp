/*
 * Drives the mirage as one chain of routines: the entrance calls AIUpdate, which starts a form
 * change or an attack, and each of those ends by calling AIUpdate again. Beside that chain, the
 * frame update turns the health share into the rest between attacks and swings the paladin's aim,
 * while the physics step pushes the body toward the hero. The attacks steer these two through
 * shared speeds: the warrior's charge raises the chase speed, the paladin's attacks stop the aim,
 * and both restore the old value before handing on. MirageGuise only reads the current form.
 */
#include "game/bosses/mirage/mirage_boss.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "game/core/events/tween_event.h"
#include "game/core/records/character_data.h"
#include "game/core/records/class_names.h"
#include "game/core/visibility/blink.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/enemies/shooter.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

DESCRIBE(MirageBoss, currentType, enemy, healthText, typeText, healthBar, rb, bodyCol, wallCols, Sprites,
         FormChangeSprites, FormChangeTweens, WarriorAttack1Sprites, WarriorAttack1Tweens, WarriorAttack1Fires,
         WarriorAttack2Sprites, WarriorAttack2Tween, WarriorAttack2HitPoints, WizardAttack1Sprites, WizardAttack1Tweens,
         WizardAttack1Fires, WizardAttack2Sprites, WizardAttack2Tweens, WizardAttack2Fire, WizardAttack2Particle,
         WizardAttack2Warning, PaladinWatcher, PaladinAttackSprites, PaladinAttackTweens, PaladinAttack1Fire,
         PaladinAttack2Fire)

namespace {

constexpr characterClass forms[] = {characterClass::Warrior, characterClass::Wizard, characterClass::Paladin};

bool is_form(characterClass type) {
    return std::ranges::find(forms, type) != std::end(forms);
}

void move_all(const List<Ref<TweenEvent>>& tweens) {
    for (const Ref<TweenEvent>& tween : tweens) tween->Move();
}

void set_all(const List<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) object->set_active(active);
}

} // namespace

// At half health this gives 2 * 0.5 + 0.25 = 1.25; at a fifth the sum is 1.85, so the cap holds it
// at 1.5.
float MirageBoss::ChaseFactor(float health_share) {
    return std::min(2 * (1 - health_share) + 0.25f, 1.5f);
}

float MirageBoss::HealthShare() const {
    return float(enemy->obscuredHealth) / float(enemy->health);
}

void MirageBoss::on_start() {
    warriorChaseSpeed = 1;
    paladinWatchSpeed = 10;
    // It drifts through the walls that it is given, all of it; its solid keeps it out of the rest of the arena.
    for (const Ref<Collider>& part : get_in_children<Collider>())
        for (const Ref<Collider>& wall : wallCols) part->ignore(*wall);
    start(Appear());
}

void MirageBoss::on_frame() {
    if (enemy->obscuredHealth > 0) {
        typeText->text = is_form(currentType) ? text::get(class_term(currentType)) : "-";
        enemy->SetHealthBar(healthBar, healthText, {5, 0.1f});
    }
    // Doubles as the rest in seconds, so 40% health rests 0.4 s. An attack reads it as its closing
    // wait begins, and damage taken during the attack already shortens that rest.
    patternCoolTime = HealthShare();

    if (const Ref<Player> hero = StageManager::Member()) {
        const vec2 away = vec2(position() - hero->position());
        const float aim = angle_of(away) - 90;
        PaladinWatcher->set_angle(approach_angle(PaladinWatcher->angle(), aim, timing::delta() * paladinWatchSpeed));
    }
}

void MirageBoss::on_step() {
    const Ref<Player> hero = StageManager::Member();
    if (!hero) return;
    const vec2 toward = vec2(hero->position() - position());
    // Right on top of the hero there is no push, since normalising a zero vector gives no valid
    // direction.
    const vec2 unit = glm::length(toward) < 0.00001f ? vec2(0) : glm::normalize(toward);
    // Scaling by mass makes the speed gained per step independent of it: at half health 1.25 * 1 *
    // 0.1 = 0.125 straight sideways, or 0.375 during the charge.
    const float push = ChaseFactor(HealthShare()) * warriorChaseSpeed * rb->mass * 0.1f;
    rb->add_impulse({unit.x * push, unit.y * 0.65f * push});
}

Routine MirageBoss::Appear() {
    tween::fade(Sprites, 1, 2.5f);
    co_await seconds(2.5f);
    bodyCol->set_enabled(true);
    // Already past the limit that AIUpdate checks, so the first act is a form change and not an
    // attack.
    patternUse = 3;
    AIUpdate();
}

// Starts at most one routine and counts on it to call back here when done; a call while an attack
// is running would start a second chain beside the first. With a form outside the three, no attack
// starts and the chain stops.
void MirageBoss::AIUpdate() {
    if (patternUse > 2) {
        patternUse = 0;
        start(ChangeForm());
        return;
    }
    const bool first = dice::whole(0, 2) == 0;
    switch (currentType) {
    case characterClass::Warrior: start(first ? WarriorAttack1() : WarriorAttack2()); break;
    case characterClass::Wizard: start(first ? WizardAttack1() : WizardAttack2()); break;
    case characterClass::Paladin: start(first ? PaladinAttack1() : PaladinAttack2()); break;
    default: return;
    }
    ++patternUse;
}

Routine MirageBoss::ChangeForm() {
    tween::fade(FormChangeSprites, 1, 0.5f);
    co_await seconds(0.5f);
    move_all(FormChangeTweens);
    co_await seconds(0.5f);
    const characterClass before = currentType;
    // Redrawn until it differs, so a warrior becomes a wizard or a paladin. The swap waits until
    // the change sprites have faded in, and they fade out only afterwards.
    do currentType = forms[dice::whole(0, 3)];
    while (currentType == before);
    co_await seconds(0.5f);
    tween::fade(FormChangeSprites, 0, 0.5f);
    co_await seconds(1);
    AIUpdate();
}

Routine MirageBoss::WarriorAttack1() {
    // The shards fly as the hammer lands: at the end of its path's third step, the fall.
    constexpr int hammer_fall = 3;
    // Read from the first tween's own path, so retiming that path moves the shot with it; with no
    // tweens the wait is zero.
    const float strike = WarriorAttack1Tweens.empty() ? 0 : WarriorAttack1Tweens[0]->time_through(hammer_fall);
    move_all(WarriorAttack1Tweens);
    tween::fade(WarriorAttack1Sprites, 1, 0.5f);
    co_await seconds(strike);
    fire_all(WarriorAttack1Fires);
    co_await seconds(1);
    tween::fade(WarriorAttack1Sprites, 0, 0.5f);
    co_await seconds(0.5f);
    co_await seconds(patternCoolTime);
    AIUpdate();
}

Routine MirageBoss::WarriorAttack2() {
    tween::fade(WarriorAttack2Sprites, 1, 1.5f);
    co_await seconds(2);
    set_all(WarriorAttack2HitPoints, true);
    warriorChaseSpeed = 3;
    WarriorAttack2Tween->Move();
    co_await seconds(4);
    // The hit points go off a second before the chase slows down again.
    set_all(WarriorAttack2HitPoints, false);
    co_await seconds(1);
    warriorChaseSpeed = 1;
    tween::fade(WarriorAttack2Sprites, 0, 1);
    co_await seconds(1);
    WarriorAttack2Tween->Tweens[0].r = -WarriorAttack2Tween->Tweens[0].r;
    co_await seconds(patternCoolTime);
    AIUpdate();
}

Routine MirageBoss::WizardAttack1() {
    tween::fade(WizardAttack1Sprites, 1, 0.5f);
    co_await seconds(0.5f);
    move_all(WizardAttack1Tweens);
    co_await seconds(1.5f);
    fire_all(WizardAttack1Fires);
    co_await seconds(3);
    tween::fade(WizardAttack1Sprites, 0, 0.5f);
    co_await seconds(0.5f);
    co_await seconds(patternCoolTime);
    AIUpdate();
}

Routine MirageBoss::WizardAttack2() {
    tween::fade(WizardAttack2Sprites, 1, 0.5f);
    co_await seconds(0.5f);
    set_all(WizardAttack2Particle, true);
    co_await blink([this] { WizardAttack2Warning->set_active(!WizardAttack2Warning->active_self()); }, 40, 0.05f);
    // Forced off, so the end state does not depend on how many times the blink toggled it.
    WizardAttack2Warning->set_active(false);
    move_all(WizardAttack2Tweens);
    co_await seconds(0.25f);
    WizardAttack2Fire->Fire();
    set_all(WizardAttack2Particle, false);
    co_await seconds(2);
    tween::fade(WizardAttack2Sprites, 0, 0.5f);
    co_await seconds(0.5f);
    co_await seconds(patternCoolTime);
    AIUpdate();
}

Routine MirageBoss::PaladinAttack(Ref<Shooter> fire) {
    // Zero speed holds the aim from before the sprites fade in until they have faded out, so the
    // hero can step out of the line of the shot.
    paladinWatchSpeed = 0;
    tween::fade(PaladinAttackSprites, 1, 0.5f);
    co_await seconds(0.5f);
    move_all(PaladinAttackTweens);
    co_await seconds(0.5f);
    fire->Fire();
    co_await seconds(1.5f);
    tween::fade(PaladinAttackSprites, 0, 0.5f);
    co_await seconds(1);
    paladinWatchSpeed = 10;
    co_await seconds(patternCoolTime);
    AIUpdate();
}

Routine MirageBoss::PaladinAttack1() {
    return PaladinAttack(PaladinAttack1Fire);
}

Routine MirageBoss::PaladinAttack2() {
    return PaladinAttack(PaladinAttack2Fire);
}

DESCRIBE(MirageGuise, boss, Warrior, Wizard, Paladin)

void MirageGuise::on_after_frame() {
    // While the form is none of the three, all three objects are off.
    Warrior->set_active(boss->currentType == characterClass::Warrior);
    Wizard->set_active(boss->currentType == characterClass::Wizard);
    Paladin->set_active(boss->currentType == characterClass::Paladin);
}
