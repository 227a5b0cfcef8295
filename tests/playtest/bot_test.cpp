#include "support/stage_test.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

using Bot = StageTest;

TEST_F(Bot, StopsAtTheEndOfAStageWhateverTheEnd) {
    struct Case {
        const char* name;
        int scene;
        /// Run once the stage's opening is over.
        std::function<void()> arrange;
        const char* outcome;
    };
    const Case cases[] = {
        // The tutorial shows its clear screen only once its chest is taken.
        {"the tutorial's snacks, foes and chest", 2, [] {}, "clear"},
        {"a prize that leaves the stage", arena,
         [] {
             spawn("{from: pickups/round_prize, at: [12, 2], ArenaGoal: {getEvent: [[GameManager.ChangeSceneTo, 1]]}}");
         },
         "scene 1"},
        {"a pit where the hero stands", arena,
         [] {
             member().health = 1;
             spawn("{tag: Fall, at: [0, 1], BoxCollider: {size: [90, 3], layer: Zone, trigger: true}}");
         },
         "game over"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        choose(Area::Classic, test.scene == 2 ? 0 : 1);
        open(test.scene);
        test.arrange();
        EXPECT_THAT(play(fmt::format("autoplay 300 {}", test.outcome)), HasSubstr(test.outcome));
    }
}

TEST_F(Bot, KeepsClearOfTheShotsThatAnIdleHeroTakes) {
    const auto lost_in_20_seconds = [&](bool playing) {
        open_classic();
        member().maxHealth = member().health = 10000;
        // A turret that no one can break, firing slow shots at the hero.
        spawn("{at: [0, 14], children: {Barrel: {children: {Muzzle: {at: [0, -1]}}}}, Shooter: {playerWatcher: Barrel, "
              "shootDelay: 0.6, startPos: [Barrel/Muzzle], Projectiles: [{from: bullets/orb, with: {power: 10, "
              "speed: 9}}]}}");
        play(playing ? "autoplay 20" : "wait 20");
        return 10000 - member().health;
    };
    const int idle = lost_in_20_seconds(false), dodging = lost_in_20_seconds(true);
    EXPECT_GE(idle, 60);
    EXPECT_LT(dodging, idle / 3);
}

} // namespace
