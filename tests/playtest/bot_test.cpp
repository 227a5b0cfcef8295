/*
 * Lets the autoplay command steer the hero and looks for the outcome in the text that the script
 * returns. The number after autoplay limits its time in seconds, and a word after that names an
 * outcome. Some tests play stages of the game, others set up a small one by spawning prizes,
 * crates or a turret once it is open. Where chance plays a part, the checks allow for some misses.
 */
#include "game/stage/objects/box.h"
#include "game/stage/pickups/touchable.h"
#include "support/stage_test.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

using Bot = StageTest;

TEST_F(Bot, StopsAtTheEndOfAStageWhateverTheEnd) {
    // One way for a stage to end. The outcome is both handed to autoplay and looked for in what it
    // returns.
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
             // Taking this prize changes the scene, so the stage ends without a clear screen.
             spawn("{from: pickups/round_prize, at: [12, 2], ArenaGoal: {getEvent: [[GameManager.ChangeSceneTo, 1]]}}");
         },
         "scene 1"},
        {"a pit where the hero stands", arena,
         [] {
             // With one point of health left, the wide zone under the hero's feet ends the game
             // quickly.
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

// A newcomer sees late and aims roughly, and still gets through the tutorial and the first level with a fresh hero.
TEST_F(Bot, ANewcomerClearsTheTutorialAndTheFirstLevelOnMostSeeds) {
    constexpr int seeds = 5;
    int tutorials = 0, first_levels = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(seed);
        // The folder and the seed are options of the game, so the running one is quit before they
        // change.
        quit();
        // A folder for each seed keeps the progress of one newcomer from helping the next.
        options.data_folder = scratch.path() / fmt::format("newcomer{}", seed);
        options.seed = std::uint64_t(seed);
        const std::string hero = R"(set GameManager.characterSlots.0 {"Name": "Pip", "Class": 0}
            set GameManager.characterSlots.1 null
            set GameManager.selectedCharacterA 0
            set GameManager.selectedCharacterB 0
        )";
        // Adds 1 if the text was found and 0 if not.
        tutorials += play(hero + "scene 2\nautoplay newcomer 300").find("clear after") != std::string::npos;
        // The same game goes on, so the hero enters the first level with whatever the tutorial
        // gave.
        play("set GameManager.currentArea 1\nset GameManager.selectedLevelNumber 1\nscene 3");
        first_levels += play("autoplay newcomer 400").find("clear after") != std::string::npos;
    }
    // One seed in five may fail, counted separately for the tutorial and the level.
    EXPECT_GE(tutorials, seeds - 1);
    EXPECT_GE(first_levels, seeds - 1);
}

TEST_F(Bot, LeavesCratesThatItsSkillHardlyHurtsForWhatLiesBeyond) {
    struct Case {
        const char* name;
        const char* beyond;
        /// Once it is taken.
        const char* outcome;
    };
    // The chest clears the stage. The keepsake doesn't, so there the bot plays on until its 20
    // seconds are up.
    const Case cases[] = {
        {"the chest", "{from: pickups/chest, at: [26, 1]}", "clear"},
        {"a keepsake", "{from: pickups/memory, at: [26, 2]}", "time up"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        choose(Area::Classic, 1);
        // The Summoner's squids seek out enemies, and only graze a crate on the way.
        game().characterSlots[0]->Class = int(characterClass::Summoner);
        game().SaveAll();
        open();
        // Both crates have so much health that breaking them would use up the time for reaching
        // the prize at x = 26.
        const Ref<Box> crates[] = {spawn("{from: objects/crate, at: [6, 1.3], with: {health: 500}}")->get<Box>(),
                                   spawn("{from: objects/crate, at: [10, 1.3], with: {health: 500}}")->get<Box>()};
        const Ref<Touchable> beyond = spawn(test.beyond)->get<Touchable>();
        EXPECT_THAT(play(fmt::format("autoplay 20 {}", test.outcome)), HasSubstr(test.outcome));
        // Something taken may already be gone, which leaves the reference empty, or may still be
        // there and marked as taken.
        EXPECT_TRUE(!beyond || beyond->get) << "it is left";
        for (const Ref<Box>& crate : crates) EXPECT_FALSE(crate->isDead);
    }
}

TEST_F(Bot, KeepsClearOfTheShotsThatAnIdleHeroTakes) {
    // Plays the same scene with and without the bot and returns the health lost.
    const auto lost_in_20_seconds = [&](bool playing) {
        open_classic();
        // Enough health that neither run ends early, which would spoil the comparison.
        member().maxHealth = member().health = 10000;
        // A turret that no one can break, firing slow shots at the hero.
        spawn("{at: [0, 14], children: {Barrel: {children: {Muzzle: {at: [0, -1]}}}}, Shooter: {playerWatcher: Barrel, "
              "shootDelay: 0.6, startPos: [Barrel/Muzzle], Projectiles: [{from: bullets/orb, with: {power: 10, "
              "speed: 9}}]}}");
        play(playing ? "autoplay 20" : "wait 20");
        return 10000 - member().health;
    };
    const int idle = lost_in_20_seconds(false), dodging = lost_in_20_seconds(true);
    // Makes sure that the turret does hit, as the next check would otherwise prove little. If the
    // idle hero loses 60, the bot must lose less than 20.
    EXPECT_GE(idle, 60);
    EXPECT_LT(dodging, idle / 3);
}

} // namespace
