/*
 * Runs a small fight of two waves built from a template and checks when its enemies, lamp and gate
 * switch on and off. The gate opens when the fight starts and closes when it ends, so its state
 * tells whether the fight is still on. Time moves through the fixture's wait, and enemies are
 * killed by their child name.
 */
#include "game/stage/waves/fight_manager.h"
#include "game/stage/waves/wave.h"
#include "stage/enemies/enemy_fixture.h"

class Waves : public EnemyFixture {
protected:
    /// Two waves of idle enemies. Each waits 1 s and is announced for 1 s more.
    void set_up_fight(const std::string& manager = "", const std::string& second_wave = "") {
        // Both arguments are pasted into the template as extra fields, of the manager and of the
        // second wave, so they are written without braces. B and C repeat the definition of A.
        fight = clone(content::parse_template(R"(
            FightManager: {Waves: [First, Second], OnStart: [[Gate, set_active, true]], OnEndFight: [[Gate, set_active, false]], )" +
                                              manager + R"(}
            children:
              Gate: {active: false}
              Lamp: {active: false}
              A: &enemy {from: enemies/base, at: [20, 20], active: false}
              B: *enemy
              C: *enemy
              First: {from: enemies/wave, Wave: {enemiesToEnable: [A, B]}}
              Second: {from: enemies/wave, Wave: {enemiesToEnable: [C], objectsToEnable: [Lamp], )" +
                                              second_wave + "}}"))
                    ->get<FightManager>();
    }
    // A destroyed child counts as not on.
    bool on(const char* name) const { return fight->child(name) && fight->child(name)->active(); }
    void slay(const char* name) const { fight->child(name)->get<Enemy>()->TakeDamage(99); }

    Ref<FightManager> fight;
};

TEST_F(Waves, EachWaitsForTheLastToFall) {
    set_up_fight();
    // The first wave is due at 2 s, so the checks at 1.9 s and 2.1 s enclose it.
    wait(1.9f);
    EXPECT_TRUE(on("Gate"));
    EXPECT_FALSE(on("A"));
    wait(0.2f);
    EXPECT_TRUE(on("A") && on("B"));
    slay("A");
    wait(3);
    EXPECT_FALSE(on("C"));
    slay("B");
    wait(2.1f);
    EXPECT_TRUE(on("C") && on("Lamp") && on("Gate"));
    slay("C");
    wait(0.05f);
    EXPECT_FALSE(on("Gate"));
    EXPECT_FALSE(stage().Clear);
}

TEST_F(Waves, AnEnemyYetToAppearIsAliveAndADestroyedOneDefeated) {
    set_up_fight("", "dontEnableEnemy: true");
    // Both enemies of the first wave are destroyed before it appears, and it counts as beaten. The
    // second wave shows its lamp but leaves C switched off, and the fight stays open until C has
    // appeared and died.
    fight->child("A")->destroy();
    fight->child("B")->destroy();
    wait(6);
    EXPECT_TRUE(on("Lamp") && on("Gate"));
    EXPECT_FALSE(on("C"));
    fight->child("C")->set_active(true);
    slay("C");
    wait(0.05f);
    EXPECT_FALSE(on("Gate"));
}

TEST_F(Waves, AVeteranSkipsTheDelays) {
    // Either record alone is enough to drop one of the two seconds before A appears. Setting it
    // back to 0 keeps the first record from deciding the second round.
    for (int* record : {&game().gameData.newGameCount, &game().gameData.maxLevelProfileCountData}) {
        *record = 1;
        set_up_fight();
        wait(1.1f);
        EXPECT_TRUE(on("A"));
        *record = 0;
    }
}

TEST_F(Waves, AFightCanBeHeldBackRearrangedAndWonByItsAnnouncement) {
    set_up_fight("AutoStart: false", "clear: true");
    wait(3);
    EXPECT_FALSE(on("Gate") || on("A"));
    // The second wave takes the first one's place before the start, so A never appears. The stage
    // is won once the announcement has begun, about 1 s after StartFight, while C still comes at 2
    // s.
    fight->ChangeWave(0, fight->Waves[1]);
    fight->StartFight();
    wait(1.5f);
    EXPECT_TRUE(stage().Clear);
    EXPECT_FALSE(on("C"));
    wait(0.6f);
    EXPECT_TRUE(on("C"));
    EXPECT_FALSE(on("A"));
}
