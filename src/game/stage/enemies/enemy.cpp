/*
 * Keeps an enemy's remaining health and turns damage into a hit reaction or a death. Both damage
 * calls go through `Wound`, which pays the reward and sets `isDead` on the killing blow, then
 * leaves the effects, drops and removal to `Die`. The `AutoDie` timer calls `Die` directly and so
 * pays nothing, while the deadly triggers deal ordinary damage and do pay.
 */
#include "game/stage/enemies/enemy.h"

#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/pickups/items.h"
#include "game/stage/stage_manager.h"

namespace {

constexpr int health_per_bar = 10000;
// Drops beyond this many are thrown further, so that a boss's hoard doesn't land in one heap.
constexpr int near_drops = 30;

} // namespace

DESCRIBE_DERIVED(Enemy, HostileBody, isBoss, obscuredIsBoss, isDead, health, obscuredHealth, Coin, obscuredCoin,
                 cutsceneToEnable, effectToInstantiate, enemyHit, enemyDie, itemsToInstantiate, dieShakeDuration,
                 dieShakeStrength, noFallDamage, isPartOfMultipleBoss, halfVolumeDieSound, dontDoAnythingWhenDie,
                 destroyWhenDie, autoDieTime, canDestroyShield, TakeDamage)

void Enemy::on_create() {
    // The base call fills `obscuredCollisionDamage`, which both contact damage and the shield
    // break below test against 0.
    HostileBody::on_create();
    appeared = true;
    obscuredIsBoss = isBoss;
    // Both fields get the same scaled value, so 200 at a multiplier of 1.5 makes both 300.
    // `EnemyHealthBar` compares the two, and would take an unhurt enemy for a hurt one if they
    // differed here.
    obscuredHealth = health = round_to_int(StageManager::instance->actualHealthMultiplier * float(health));
    obscuredCoin = Coin;
    if (autoDieTime != 0) start(AutoDie());
}

void Enemy::TakeDamage(int damage) {
    if (!Wound(damage)) Play(enemyHit);
}

void Enemy::TakeDamageWithoutSound(int damage) {
    Wound(damage);
}

bool Enemy::Wound(int damage) {
    obscuredHealth -= damage;
    // Once `isDead` is set, further hits only squash, so the reward is paid once even if a boss
    // stays on stage to act out its end.
    if (obscuredHealth > 0 || isDead) {
        Squash();
        return false;
    }
    isDead = true;
    StageManager::instance->Coin = add_coins(StageManager::instance->Coin, Reward());
    if (!dontDoAnythingWhenDie) Die();
    return true;
}

int Enemy::Reward() const {
    const GameManager& game = *GameManager::instance;
    // Difficulties 0, 1 and 2 pay 1, 2 and 3 times the coins, and higher ones count as 2. With 10
    // coins at difficulty 1 the reward is 20, or 60 in the Classic area when `newGameCount` isn't
    // 0.
    const int reward = round_to_int(float(std::min(game.gameData.Difficulty, 2) + 1) * float(obscuredCoin));
    return game.currentArea == Area::Classic && game.gameData.newGameCount != 0 ? reward * 3 : reward;
}

void Enemy::Play(Sound sound) const {
    if (halfVolumeDieSound)
        SoundManager::instance->PlaySoundHalf(sound);
    else
        SoundManager::instance->PlaySound(sound);
}

void Enemy::DropItems() const {
    for (int index = 0; index < itemsToInstantiate.size(); ++index) {
        const Ref<Items> item = clone(itemsToInstantiate[index], position(), 0);
        if (index < near_drops)
            item->Bounce(index == 0 ? 0 : 15, 3.5f, 8.5f);
        else
            item->Bounce(30, 10, 30);
    }
}

void Enemy::Die() {
    if (effectToInstantiate) clone(effectToInstantiate, position(), 0);
    if (cutsceneToEnable) cutsceneToEnable->set_active(true);
    Play(enemyDie);
    DropItems();
    if (obscuredIsBoss) {
        CameraManager::instance->ShakeCamera(dieShakeDuration, dieShakeStrength);
        if (!isPartOfMultipleBoss) {
            StageManager::instance->Clear = true;
            SoundManager::instance->ChangeMusic({});
        }
    }
    if (destroyWhenDie)
        destroy();
    else
        set_active(false);
}

Routine Enemy::AutoDie() {
    co_await seconds(autoDieTime);
    // Slain in this very frame, it has had its death already.
    if (!doomed()) Die();
}

void Enemy::SetHealthBar(Target HealthBar, Ref<Text> HealthText, vec2 BarSize) const {
    // With no health left nothing is written, so the text and the bar keep their last values.
    if (obscuredHealth <= 0) return;
    // Subtracting 1 keeps a last bar that is exactly full from counting as one more. 25000 gives 2
    // full bars and 5000 over, shown as "X 3" at half width; 20000 gives 1 and 10000, shown as "X
    // 2" at full width.
    const int full_bars = (obscuredHealth - 1) / health_per_bar;
    const int in_last_bar = obscuredHealth - full_bars * health_per_bar;
    HealthText->text = fmt::format("X {}", full_bars + 1);
    HealthBar->set_local_scale({BarSize.x * float(in_last_bar) / health_per_bar, BarSize.y, 0});
}

void Enemy::on_collision(Collider& other) {
    if (canDestroyShield && obscuredCollisionDamage != 0 && other.tag() == "Player" &&
        !StageManager::instance->isFinalSkillInvincible)
        StageManager::instance->ShieldBreak();
    HostileBody::on_collision(other);
}

void Enemy::on_trigger_enter(Collider& other) {
    HostileBody::on_trigger_enter(other);
    const bool deadly = other.tag() == "EnemyDie" || (other.tag() == "Fall" && !noFallDamage);
    // One point more than what is left takes the health to -1: with 40 left, the damage is 41.
    if (deadly && !obscuredIsBoss) TakeDamage(obscuredHealth + 1);
}
