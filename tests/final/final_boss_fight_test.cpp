// The last fight in its real scene: the loss hands the share left to the game-over scene, the first of a loss and a
// win holds, the ultimate is weakened only while the last form runs, and each form opens its cycle as it should.

#include "engine/animation/animator.h"
#include "game/cutscenes/final_boss/final_boss_game_over_cut_scene.h"
#include "game/final/boss/final_boss_h.h"
#include "game/final/boss/final_boss_manager.h"
#include "game/final/boss/final_boss_p.h"
#include "game/final/boss/final_boss_z.h"
#include "game/stage/allies/lasthale.h"
#include "game/stage/enemies/enemy.h"
#include "support/stage_test.h"

namespace {

// Saves a party at level 30 in slots 0 and 1, then loads scene 29 and waits for the first form.
// The data is set and saved before the scene is loaded, so that the fight starts with it.
class FinalBossFight : public StageTest {
protected:
    void SetUp() override {
        choose(Area::Final, 3, 11);
        for (int slot : {0, 1}) {
            CharacterData& profile = *game().characterSlots[slot];
            profile.Class = slot == 0 ? int(characterClass::Knight) : int(characterClass::Wizard);
            profile.healthLevel = 30;
            profile.skill1Level = 5;
        }
        game().gameData.finalLevel = 2;
        game().SaveAll();
        play("scene 29\nuntil FinalBossManager.Phase 1 10");
    }

    // Phases count from 1, the list from 0.
    static Enemy& body(int phase) { return *FinalBossManager::instance->FinalBosses[phase - 1]; }

    /// Runs until the phase's fight has begun and the member is free.
    void reach(int phase) {
        // Beats each earlier form with a hit of 10 more than its obscuredHealth, but only once its
        // phase is running. For phase 1 the loop does nothing. A failed ASSERT in here leaves this
        // helper, not the test that called it.
        for (int before = 1; before < phase; ++before) {
            ASSERT_TRUE(driver().run_until([&] { return FinalBossManager::instance->Phase == before; }, 20));
            body(before).TakeDamage(body(before).obscuredHealth + 10);
        }
        ASSERT_TRUE(driver().run_until(
            [&] { return FinalBossManager::instance->Phase == phase && !member().stop && screens().Hud->active(); },
            40));
    }

    void fall() {
        // Lowers the health to 1 first, so that a single hit is enough however much the party had.
        stage().sharedHealth = 1;
        member().TakeDamage(1 << 20);
    }
};

TEST_F(FinalBossFight, ALossInEachFormHandsOnTheShareOfTheWholeThatWasLeft) {
    for (int phase = 1; phase <= 3; ++phase) {
        // The loss before has led to scene 30, so the later rounds set the fight up again from its
        // start.
        if (phase > 1) SetUp();
        reach(phase);
        Enemy& now = body(phase);
        // Multiplies before dividing to keep the whole-number result close: 1500 * 3 / 5 = 900,
        // while 3 / 5 alone would be 0.
        now.TakeDamage(now.health * 3 / 5);
        List<PhaseHealth> healths;
        for (int index = 1; index <= 3; ++index) healths.push_back({body(index).health, body(index).obscuredHealth});
        const int expected = FinalBossShareLeft(healths, phase, stage().actualHealthMultiplier);
        fall();
        ASSERT_TRUE(driver().run_until([] { return scenes::current() == 30; }, 20)) << "phase " << phase;
        EXPECT_EQ(FinalBossGameOverCutScene::Progress, expected) << "phase " << phase;
        EXPECT_EQ(FinalBossGameOverCutScene::Phase, phase);
        // Makes sure the hit counted. With nothing lost in the first form, the share would be 100
        // on both sides and the comparison above would prove little.
        EXPECT_LT(expected, 100);
        EXPECT_FALSE(sound().soundLock);
    }
}

TEST_F(FinalBossFight, APartyAndAFormThatFallInOneStepEndTheFightOnceAndTheSoundComesBack) {
    reach(3);
    const int loads = scenes::loads();
    // No frame runs between the form's last hit, the party's fall and the extra GameOver call.
    // Though the form is hit first, the loss holds: scene 30 follows, and it is loaded once, not
    // once for each call.
    body(3).TakeDamage(body(3).obscuredHealth + 10);
    fall();
    FinalBossManager::instance->GameOver();
    ASSERT_TRUE(driver().run_until([] { return scenes::current() != 29; }, 20));
    EXPECT_EQ(scenes::current(), 30);
    EXPECT_EQ(scenes::loads(), loads + 1);
    EXPECT_FALSE(sound().soundLock);
    EXPECT_FALSE(Lasthale::HalfDamage);
}

TEST_F(FinalBossFight, TheUltimateIsWeakenedOnlyWhileTheLastFormRuns) {
    // HalfDamage belongs to the class and not to an object, so loading a scene doesn't reset it by
    // itself. It has to be false at the start, after a retry and after leaving for another scene.
    EXPECT_FALSE(Lasthale::HalfDamage);
    reach(3);
    EXPECT_TRUE(Lasthale::HalfDamage);
    // Retried from the pause menu, the fight starts again at full strength.
    play("scene 29\nuntil FinalBossManager.Phase 1 10");
    EXPECT_FALSE(Lasthale::HalfDamage);
    reach(3);
    play("scene 1\nwait 1");
    EXPECT_FALSE(Lasthale::HalfDamage);
}

TEST_F(FinalBossFight, TheFirstFormOpensWithSmashBombsAPauseThenShieldAndBlast) {
    const Ref<engine::Animator> figure =
        FinalBossManager::instance->FinalBosses[0]->child("Figure")->get<engine::Animator>();
    List<std::string> states;
    std::string last;
    ASSERT_TRUE(driver().run_until(
        [&] {
            const std::string state = figure->state();
            // exchange stores the new state and returns the one before, so a state that lasts over
            // many looks is listed once. Idle is not listed but is kept in last, so the same state
            // on both sides of an Idle counts twice.
            if (state != "Idle" && state != std::exchange(last, state)) states.push_back(state);
            if (state == "Idle") last = state;
            return states.size() >= 6;
        },
        90));
    EXPECT_EQ(states,
              (List<std::string>{"Start", "SmashingAttack", "BombReady", "BombAttack", "Shielding", "BlastingAttack"}));
}

TEST_F(FinalBossFight, TheLastFormCyclesDashThunderBallsTrialAndBallsAgain) {
    reach(3);
    const Ref<engine::Animator> figure =
        FinalBossManager::instance->FinalBosses[2]->child("Figure")->get<engine::Animator>();
    List<std::string> states;
    std::string last;
    ASSERT_TRUE(driver().run_until(
        [&] {
            // Refilled at each look, so that the party outlives the six states being waited for.
            // The two ElectricBall entries in a row below are two attacks, told apart by the Idle
            // between them.
            stage().sharedHealth = stage().sharedMaxHealth;
            const std::string state = figure->state();
            if (state != "Idle" && state != std::exchange(last, state)) states.push_back(state);
            if (state == "Idle") last = state;
            return states.size() >= 6;
        },
        150));
    EXPECT_EQ(states,
              (List<std::string>{"Dash", "QuickThunder", "ElectricBall", "ElectricBall", "Trial", "ElectricBall"}));
}

} // namespace
