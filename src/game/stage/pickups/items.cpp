/*
 * Hands out coins, healing and speed when the member touches a pickup. An Items object may start
 * its Die routine when enabled, and from then on the touch and the timer compete: whichever comes
 * first calls Take, and get tells the other to do nothing. GetItem can also be called without a
 * touch, so it tests get itself. SpecialItem has no timer and writes its bonus straight to the
 * member.
 */
#include "game/stage/pickups/items.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/core/game_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/visibility/blink.h"
#include "game/core/visibility/disappear.h"
#include "game/stage/player/player.h"
#include "game/stage/screens/ui_manager.h"
#include "game/stage/stage_manager.h"

DESCRIBE_DERIVED(Items, Touchable, Time, Coin, Heal, ObscuredCoin, ObscuredHeal, sr, Effect, alterDisappear,
                 alterImages, neverDisapper, canEat, GetItem, Bounce, DelayedEnableCollision)
DESCRIBE_DERIVED(SpecialItem, Touchable, TimeBonus, sr, disapperEffect, getEffects)

void Items::on_create() {
    canEat = true;
    ObscuredHeal = Heal;
    ObscuredCoin = Coin;
    col->set_enabled(true);
}

void Items::on_enable() {
    if (!alterImages.empty()) sr->image = dice::pick(alterImages);
    if (!neverDisapper) start(Die());
}

void Items::Touched() {
    if (canEat) GetItem();
}

void Items::GetItem() {
    if (get) return;
    Take();
    const GameManager& game = *GameManager::instance;
    const bool replay = game.currentArea == Area::Classic && game.gameData.newGameCount != 0;
    // Difficulty counts as 2 at most, so 10 coins at difficulty 3 give 3 * 10 = 30, or 150 on a
    // replay.
    const int value = (std::min(game.gameData.Difficulty, 2) + 1) * ObscuredCoin * (replay ? 5 : 1);
    StageManager::instance->Coin = add_coins(StageManager::instance->Coin, value);
    if (ObscuredHeal != 0) StageManager::Member()->Heal(ObscuredHeal);
    // The blinking in Die may have left the sprite hidden.
    sr->set_enabled(true);
    Effect->Explode();
    ShowGetEffect();
    SoundManager::instance->PlaySound(dice::pick(getSounds));
}

void Items::Bounce(float forceX, float forceYMin, float forceYMax) {
    rb->velocity = {dice::real(-forceX, forceX), dice::real(forceYMin, forceYMax)};
}

void Items::DelayedEnableCollision() {
    start(DelayedCollisionEnabling());
}

Routine Items::DelayedCollisionEnabling() {
    canEat = false;
    col->set_enabled(false);
    co_await seconds(0.25f);
    // Comes a frame before the collider returns, so that the first contact isn't refused by
    // canEat.
    canEat = true;
    co_await next_frame();
    // If GetItem ran during the wait, get keeps the collider off.
    col->set_enabled(!get);
}

Routine Items::Die() {
    co_await seconds(Time);
    co_await blink([this] { sr->set_enabled(!sr->enabled()); }, 100, 0.1f, [this] { return get; });
    // A pickup taken during the wait has already shown its own effect.
    if (get) co_return;
    Take();
    alterDisappear->Explode();
}

void SpecialItem::on_create() {
    const float side = dice::sign();
    set_local_angle(10 * side);
    tween::rotate_local(*this, -20 * side, 1).ease(Ease::InOutQuad).loops(Tween::forever, Loop::BackAndForth);
}

void SpecialItem::Touched() {
    Take();
    if (TimeBonus != 0) UIManager::instance->ShowDamageTaken(fmt::format("+{} Sec", TimeBonus));
    for (const auto& effect : getEffects) clone(effect, sr->position(), 0);
    for (const Sound& sound : getSounds) SoundManager::instance->PlaySoundFast(sound);
    // Set, not added, so pickups don't stack; Player::on_frame draws it back to classSpeed.
    StageManager::Member()->speedBonus = 3.5f;
    disapperEffect->Explode();
}
