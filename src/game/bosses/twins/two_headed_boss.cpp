/*
 * Holds the phase and head control that derived bosses call from their own on_frame.
 */
#include "game/bosses/twins/two_headed_boss.h"

#include "game/core/events/tween_event.h"
#include "game/stage/enemies/shooter.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

DESCRIBE_DERIVED(TwoHeadedBoss, FadingBoss, tweenEvent, LeftHead, RightHead, phaseNumber)

Routine TwoHeadedBoss::Appear() {
    co_await seconds(3);
    co_await Materialise();
}

// The third phase is tested last, so a hit that passes both thresholds at once ends on 3 and still
// starts the tween.
void TwoHeadedBoss::WatchPhases(bool second, bool third) {
    if (second) {
        phaseNumber = 2;
        if (!std::exchange(tweenStarted, true)) tweenEvent->Move();
    }
    if (third) phaseNumber = 3;
}

void TwoHeadedBoss::ControlHeads() const {
    constexpr float watchful = 10;
    const Ref<Player> hero = StageManager::Member();
    if (!hero || phaseNumber != 3) return;
    // A hero between the heads is watched by neither.
    LeftHead->watchSpeed = LeftHead->position().x > hero->position().x ? watchful : 0;
    RightHead->watchSpeed = RightHead->position().x < hero->position().x ? watchful : 0;
}
