#pragma once

#include "engine/content/library.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/managers.h"
#include "support/game_test.h"

/// A knight with health to spare, who stands at (0, 1) in the test arena. Game time runs as fast as real time.
class EnemyFixture : public GameTest {
protected:
    static constexpr int full_health = 100000;

    void SetUp() override {
        play(R"(set GameManager.characterSlots.0 {"Name": "Pip", "Class": 0})");
        game().currentArea = Area::Classic;
        game().selectedLevelNumber = 1;
        game().selectedCharacterA = 0;
        enter_arena();
    }

    void enter_arena() {
        play("scene 90\nwait 1\nuntil StageManager.currentPlayer.stop false");
        hero().maxHealth = hero().health = full_health;
        game().gameSpeed = 1;
        game().RefreshTimeScale();
        wait(0.5f);
    }

    void wait(float seconds) { play(fmt::format("wait {}", seconds)); }
    /// `fields` are those of a template, without the braces.
    static Ref<Object> spawn(const std::string& fields) { return clone(content::parse_template("{" + fields + "}")); }
    /// One that does nothing, with 12 health and 3 coins, well away from the hero unless the fields say otherwise.
    static Ref<Enemy> dummy(const std::string& fields = "", vec2 at = {20, 20}) {
        return clone(content::parse_template("{from: enemies/base, " + fields + "}"), at)->get<Enemy>();
    }
    static Player& hero() { return *stage().currentPlayer; }
    static int health_lost() { return full_health - hero().health; }
};
