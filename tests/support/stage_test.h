#pragma once

#include "engine/content/library.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/managers.h"
#include "game/stage/pickups/touchable.h"
#include "game/stage/player/player.h"
#include "support/game_test.h"

/// A test in a running stage.
class StageTest : public GameTest {
protected:
    /// A floor at y = 0, with the entry point above its middle and a lava pit on the left.
    static constexpr int arena = 90;

    /// Chooses a stage for two fresh Knights of that profile level. Change the records before `open`.
    void choose(Area area, int level, int profile_level = 1);
    /// Loads a scene and runs it until its opening is over.
    void open(int scene = arena);
    void open_classic();

    /// Puts an object, written as in a template file, into the stage.
    static Ref<Object> spawn(const std::string& yaml) { return clone(content::parse_template(yaml)); }
    void run(float game_seconds) { driver().run_seconds(game_seconds / GameManager::normal_speed); }

    /// Tops up the member's health.
    static void keep_alive() {
        if (const Ref<Player> hero = StageManager::Member()) hero->health = hero->maxHealth;
    }
    /// The boss in play that still has health, if any.
    static Ref<Enemy> boss() {
        for (const Ref<Enemy>& enemy : find_all<Enemy>())
            if (enemy->isBoss && enemy->active() && enemy->obscuredHealth > 0) return enemy;
        return {};
    }
    /// The member falls, whatever shields or blinking it has.
    static void die() {
        stage().isHitInvincible = stage().isSkillShielded = stage().isTreasureShielded = false;
        member().health = 1;
        member().TakeDamage(1 << 24);
    }
    /// Presses on through any story, walking the member to each chest, until the clear screen.
    void press_until_clear() {
        for (int press = 0; press < 300 && !screens().acceptButton->active(); ++press) {
            keep_alive();
            for (const Ref<Touchable>& chest : find_all<Touchable>())
                if (chest->active() && StageManager::Member()) member().set_position(chest->position());
            play("key Space\nwait 0.4");
        }
    }
    /// Both members fall, one after the other.
    void fall_twice() {
        for (int fallen = 0; fallen < 2; ++fallen) {
            const Ref<Player> next = StageManager::Member();
            ASSERT_TRUE(driver().run_until([&] { return StageManager::Member() && member().active(); }, 20));
            die();
            if (fallen == 1) return;
            ASSERT_TRUE(driver().run_until(
                [&] { return StageManager::Member() && StageManager::Member() != next && member().active(); }, 20));
        }
    }
};
