#pragma once

#include "game/core/camera/camera_manager.h"
#include "game/core/message/message_manager.h"
#include "game/stage/attacks/projectile.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/pickups/goal.h"
#include "support/stage_test.h"

/// A challenge of the surface, for two top heroes: a Knight and an Archer with every skill, health level 30 and three
/// unique rings each, as docs/balance.md reckons with.
class ChallengeTest : public StageTest {
protected:
    void open_challenge(int level, int scene) {
        choose(Area::Extra, level, 10);
        for (int slot : {0, 1}) {
            CharacterData& hero = *game().characterSlots[slot];
            hero.Class = int(slot == 0 ? characterClass::Knight : characterClass::Archer);
            hero.skill1Level = 5;
            hero.skill2Level = 4;
            hero.skill3Level = 3;
            hero.healthLevel = 30;
            hero.ringDatas = {"Claw", "DeepHeart", "Fang"};
        }
        game().AdjustRings();
        game().SaveAll();
        MessageManager::MessageKey.clear();
        open(scene);
    }

    /// Runs, keeping the member alive, until it is so.
    bool alive_until(const std::function<bool()>& condition, float game_seconds) {
        for (float time = 0; time < game_seconds; time += 0.1f) {
            keep_alive();
            if (condition()) return true;
            run(0.1f);
        }
        return condition();
    }

    /// Something hostile that has been fired is in flight.
    static bool shots_out() {
        for (const Ref<Object>& attack : find_tagged("EnemyAttack"))
            if (attack->active() && attack->get<Projectile>() && !attack->get<Projectile>()->Melee) return true;
        return false;
    }

    /// Fells each member as it comes, until the game over offers the continue.
    void fell_the_party() {
        for (int step = 0; step < 200 && !screens().ContinueButton->active(); ++step) {
            if (const Ref<Player> hero = StageManager::Member(); hero && hero->active() && !hero->doomed()) {
                hero->health = 1;
                hero->TakeDamage(1 << 20);
            }
            run(0.1f);
        }
    }

    /// The whole party falls, and the continue brings it back.
    void die_and_continue() {
        fell_the_party();
        ASSERT_TRUE(driver().run_until([] { return screens().ContinueButton->active(); }, 30));
        play("wait 0.3\npad South\npad South");
        ASSERT_TRUE(driver().run_until([] { return StageManager::Member() && member().active(); }, 10));
    }

    /// Takes a chest, as the member would by touching it.
    void reach(const Ref<Touchable>& chest) {
        ASSERT_TRUE(driver().run_until([&] { return chest && chest->active(); }, 30));
        for (int tries = 0; tries < 40 && chest->active() && !chest->get; ++tries) {
            keep_alive();
            if (StageManager::Member()) member().set_position(chest->position());
            run(0.1f);
        }
    }

    /// Presses on, a key at a time, until it is so.
    void press_until(const std::function<bool()>& condition, int presses = 200) {
        for (int press = 0; press < presses && !condition(); ++press) play("key Space\nwait 0.5");
    }
};
