/*
 * Runs the captain's fight as a chain of routines: StartFall waits until he touches down, then
 * hands over to Jump, which ends by starting itself anew. Both share Land and Recover, and both
 * learn of a landing by polling Grounded. Meanwhile on_frame holds him inside his sideways bounds,
 * whichever routine is running. The selector at the end has no tie to that chain: it swaps the
 * stage's waves by level and records the first clear.
 */
#include "game/bosses/pirates/pirate_captain.h"

#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "game/core/events/tween_event.h"
#include "game/core/message/message_manager.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/managers.h"
#include "game/stage/waits.h"
#include "game/stage/waves/fight_manager.h"

DESCRIBE(PirateCaptain, enemy, Rb, Body, Col, healthText, healthBar, targetMask, BoatTween, StompBullet, ImpactSound,
         Warning)
DESCRIBE(PirateKingSelector, fightManager, NormalWave, OnlyHiddenWave, NormalWaveEnable, HiddenWaveEnable,
         SelectRandomBoss, SaveFirstChallengeClear)

namespace {

constexpr float fall_height = 100, marker_ray = 500;
constexpr vec2 landing_box{12.5f, 0.25f};
constexpr float landing_depth = 1, stomp_depth = 3.75f;
constexpr float leap_speed = 50;

bool is_footing(const Collider& collider) {
    return collider.tag() == "Ground" || collider.tag() == "Box";
}

} // namespace

void PirateCaptain::on_start() {
    if (const Ref<Player> hero = StageManager::Member()) set_position(vec3(hero->position().x, fall_height, 0));
    Clamp();
    Warning->set_active(true);
    for (const physics::Hit& hit : physics::raycast_all(vec2(position()), vec2(0, -1), marker_ray, targetMask)) {
        // Hits on anything but ground or a box are passed over, and the first footing ends the
        // search. With no footing below, the warning shows wherever it already stood.
        if (!is_footing(*hit.collider)) continue;
        Warning->set_position(vec3(hit.point, 0));
        break;
    }
    start(StartFall());
}

void PirateCaptain::on_frame() {
    Clamp();
    // The hero is looked up afresh each frame, so one who turns up after the fight began is
    // ignored as well.
    if (const Ref<Player> hero = StageManager::Member(); hero && hero->Col) Col->ignore(*hero->Col);
    enemy->SetHealthBar(healthBar, healthText, {2, 0.05f});
}

void PirateCaptain::Clamp() {
    const vec3 at = position();
    set_position(vec3(std::clamp(at.x, left_bound, right_bound), at.y, 0));
}

bool PirateCaptain::Grounded() const {
    const vec2 centre = vec2(position()) - vec2(0, landing_depth);
    return std::ranges::any_of(physics::overlap_box(centre, landing_box, targetMask),
                               [](const Ref<Collider>& found) { return is_footing(*found); });
}

void PirateCaptain::Land() {
    Rb->velocity.x = 0;
    clone(StompBullet, vec3(position().x, position().y - stomp_depth, 0), 0.f);
    sound().PlaySound(ImpactSound);
    camera().ShakeCamera(1, 1);
    BoatTween->Move();
    Squash(1.25f, 0.75f, 0.1f);
}

void PirateCaptain::Squash(float x, float y, float time) const {
    tween::scale(Body, Point(x, y, 0), time);
}

Routine PirateCaptain::Recover() {
    co_await next_frame();
    co_await seconds(0.1f);
    Squash(1, 1, 0.5f);
    co_await seconds(0.9f);
}

Routine PirateCaptain::StartFall() {
    co_await until([this] { return Grounded(); });
    Land();
    Warning->set_active(false);
    co_await Recover();
    start(Jump());
}

Routine PirateCaptain::Jump() {
    co_await story::member_in_play();
    co_await seconds(2);

    Squash(1.25f, 0.75f, 0.5f);
    co_await seconds(0.5f);
    // Both parts are set, so he leaves the deck straight up; the side is chosen only 0.75 s later,
    // from where the hero is by then.
    Rb->velocity = vec2(0, leap_speed);
    Squash(0.75f, 1.25f, 0.25f);
    co_await seconds(0.25f);
    Squash(1, 1, 1);
    co_await seconds(0.5f);

    if (const Ref<Player> hero = StageManager::Member()) {
        const float pace = 5.f * float(dice::whole(3, 7));
        // A draw of 3 gives a pace of 15. Only x changes, so his rise or fall goes on undisturbed;
        // a hero exactly level with him counts as being on the left.
        Rb->velocity.x = hero->position().x <= position().x ? -pace : pace;
    }
    co_await seconds(0.5f);

    // The first check comes 1.25 s after takeoff. Made at once, it could find the deck he is just
    // leaving and end the leap there.
    co_await until([this] { return Grounded(); });
    Land();
    co_await Recover();
    start(Jump());
}

void PirateKingSelector::SelectRandomBoss() {
    // Both sets go off before one comes on, so an object listed in both ends up active.
    set_all_active(NormalWaveEnable, false);
    set_all_active(HiddenWaveEnable, false);
    const bool king = game().selectedLevelNumber == 1;
    fightManager->Waves = king ? OnlyHiddenWave : NormalWave;
    set_all_active(king ? HiddenWaveEnable : NormalWaveEnable, true);
}

void PirateKingSelector::SaveFirstChallengeClear() {
    GameData& progress = game().gameData;
    // Later clears stop here, so the key below can be set only by the call that records the first
    // clear, and only if the other two flags already stand.
    if (progress.clearChallenge0) return;
    progress.clearChallenge0 = true;
    game().SaveGameData();
    if (progress.clearChallenge2 && progress.clearChallenge3 && progress.GameMode == 0)
        MessageManager::MessageKey = "PirateKing";
}
