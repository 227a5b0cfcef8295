/*
 * Sets progress through script commands, lets AchievementManager report it, and reads from the
 * platform layer which achievements are unlocked. The order within a test counts: without sign_in
 * a report unlocks nothing, and unlocks stay from one report to the next, so they can be counted
 * up.
 */
#include "engine/platform/achievements.h"
#include "game/core/services/achievement_manager.h"
#include "support/game_test.h"

namespace {

class Achievements : public GameTest {
protected:
    void sign_in() { play("call AchievementManager.Autenticate \n wait 0.1"); }

    static int count_unlocked() {
        // Evaluate supplies the ids, but the answer for each comes from the platform, so an
        // achievement counts once its unlocking has arrived there.
        const auto unlocked = [](const auto& achievement) { return achievements::unlocked(achievement.id); };
        return int(std::ranges::count_if(AchievementManager::Evaluate(), unlocked));
    }

    /// Changes the progress and reports.
    void progress(const std::string& fields) {
        // Empty fields make an empty object, which changes nothing and leaves the bare report.
        play("set GameManager.gameData {" + fields + "}\n call AchievementManager.UpdateAcievements");
    }
};

TEST_F(Achievements, EachOfTheThirteenIsEarnedByItsOwnDeedAndKept) {
    sign_in();
    // The nine slots hold classes 0 to 8 at level 11, which Heros_Assemble needs besides its count
    // of 9.
    for (int slot = 0; slot < 9; ++slot)
        play(fmt::format(R"(set GameManager.characterSlots.{0} {{"Class": {0}, "Level": 11}})", slot));
    const std::pair<const char*, const char*> deeds[] = {
        {"Welcome_Back", ""},
        {"Pirate_Hunter", R"("noDamageChallenge1": true)"},
        {"The_Chosen_One", R"("noDamageChallenge2": true)"},
        {"Gladiator", R"("noDamageChallenge3": true)"},
        {"Super_Star", R"("noDamageChallenge4": true)"},
        {"Dragon_Slayer", R"("noDamageChallenge5": true)"},
        {"Demon_Slayer", R"("noDamageChallengeEvent": true)"},
        {"Sword_Master", R"("noDamageChallengeSpecial": true)"},
        {"Heros_Assemble", R"("maxLevelProfileCountData": 9)"},
        {"Mini_Game_Master_1", R"("UnlockedDifficulty": 2)"},
        {"Mini_Game_Master_2", R"("UnlockedDifficulty": 3, "knightQuest": 2, "archerQuest": 2, "warriorQuest": 2, )"
                               R"("wizardQuest": 2, "paladinQuest": 2, "magicianQuest": 2, "healerQuest": 2, )"
                               R"("guardianQuest": 2, "summonerQuest": 2, "hardModeQuest": 1, "newGameHealth": 15)"},
        {"Mini_Game_Master_3", R"("hardModeQuest": 2)"},
        {"Ultimate_Winner", R"("newGameHealth": 8, "newGamePower": 5, "newGameFreeParty": 1)"},
    };
    int count = 0;
    for (const auto& [id, deed] : deeds) {
        progress(deed);
        EXPECT_TRUE(achievements::unlocked(id)) << id;
        // The running count checks two things: a deed unlocks exactly one, and the earlier ones
        // stay even when their fields change, as when newGameHealth falls from 15 to 8 in the last
        // deed.
        EXPECT_EQ(count_unlocked(), ++count) << id;
    }
    boot();
    EXPECT_EQ(count_unlocked(), 13);
}

TEST_F(Achievements, NineTopProfilesOfEightClassesDoNotAssemble) {
    sign_in();
    // slot % 8 gives classes 0 to 7, and 0 again for slot 8, so class 8 is missing among the nine
    // profiles.
    for (int slot = 0; slot < 9; ++slot)
        play(fmt::format(R"(set GameManager.characterSlots.{} {{"Class": {}, "Level": 11}})", slot, slot % 8));
    progress(R"("maxLevelProfileCountData": 9)");
    EXPECT_FALSE(achievements::unlocked(AchievementManager::HerosAssemble));
}

TEST_F(Achievements, AreReportedOnlyOnceSignedIn) {
    progress("");
    play("call AchievementManager.ShowAchievements");
    EXPECT_EQ(count_unlocked(), 0);
    EXPECT_FALSE(achievements::list_shown());
    sign_in();
    progress("");
    play("call AchievementManager.ShowAchievements");
    // The one unlocked is Welcome_Back, which needs no deed beyond a report after signing in.
    EXPECT_EQ(count_unlocked(), 1);
    EXPECT_TRUE(achievements::list_shown());
}

} // namespace
