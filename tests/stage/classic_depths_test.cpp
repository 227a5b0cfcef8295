// Classic levels 5 to 8 in their real scenes, played by the bot: the wreck, the currents with Admiral Whelk, the ruins,
// and the crystal cave with Lady Facet.

#include "engine/render/sprite.h"
#include "game/bosses/twins/dober_man_boss.h"
#include "game/bosses/two_eye/two_eye_boss.h"
#include "game/stage/attacks/projectile.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/enemies/shooter.h"
#include "game/stage/waves/wave.h"
#include "support/stage_test.h"

#include <gmock/gmock.h>
#include <set>

using testing::HasSubstr;

namespace {

/// What a profile has bought by the time it reaches a level, when it spends what the levels before paid.
struct Outfit {
    int level, skill1, skill2, skill3, healthLevel;
};
constexpr std::array outfits{Outfit{5, 3, 2, 1, 9}, Outfit{6, 4, 2, 1, 12}, Outfit{7, 4, 3, 1, 15},
                             Outfit{8, 4, 3, 2, 18}};

class ClassicDepths : public StageTest {
protected:
    /// Opens a level for a Knight and a Wizard fitted out as the coins of the levels before allow.
    void enter(const Outfit& outfit) {
        choose(Area::Classic, outfit.level, outfit.level);
        for (int slot : {0, 1}) {
            CharacterData& profile = *game().characterSlots[slot];
            profile.Class = slot == 0 ? int(characterClass::Knight) : int(characterClass::Wizard);
            profile.skill1Level = outfit.skill1;
            profile.skill2Level = outfit.skill2;
            profile.skill3Level = outfit.skill3;
            profile.healthLevel = outfit.healthLevel;
        }
        game().SaveAll();
        open(outfit.level + 2);
    }

    /// Lets the bot play for a while, and tells whether the stage is won.
    bool bot(int seconds) { return play(fmt::format("autoplay {}", seconds)).starts_with("clear"); }

    /// Takes the reward of the clear screen, and starts the game anew so that only what was stored is left.
    void take_reward_and_restart() {
        ASSERT_TRUE(driver().run_until([] { return screens().acceptButton->active(); }));
        play("wait 0.2\nclick Clear/Accept/Reward\nwait 1");
        boot();
    }

    /// Kills each member in turn until the game-over screen offers the continue, and takes it.
    /// The boss keeps his health through the offer and the party's return. Shots already on their way when the party
    /// falls may still land, so it counts from the offer on.
    void lose_the_party_and_continue(const Enemy& boss) {
        ASSERT_TRUE(driver().run_until(
            [] {
                if (const auto member = StageManager::Member(); member && member->health > 0)
                    member->TakeDamage(member->health);
                return screens().ContinueButton->active();
            },
            30));
        const int health = boss.obscuredHealth;
        play("wait 0.2\nclick GameOver/Choices/Continue\nuntil UIManager.gameOverNow false");
        ASSERT_TRUE(driver().run_until([] { return StageManager::Member() && StageManager::Member()->health > 0; }));
        EXPECT_EQ(boss.obscuredHealth, health);
    }

    static bool helpers_dropped() {
        for (const auto& enemy : find_all<Enemy>())
            if (enemy->autoDieTime == 14) return true;
        return false;
    }

    static int heard(const char* sound) { return Sound::named(sound).times_played(); }

    static bool is_showing(const Projectile& bullet, std::string_view image) {
        for (const auto& sprite : bullet.get_in_children<Sprite>())
            if (sprite->image.name() == image) return true;
        return false;
    }
    static int bullets_showing(std::string_view image, bool hanging = false) {
        int count = 0;
        for (const auto& bullet : find_all<Projectile>())
            if (is_showing(*bullet, image) && (bullet->delay > 0) == hanging) ++count;
        return count;
    }
};

TEST_F(ClassicDepths, TheBotClearsEachLevelWithWhatTheEarlierCoinsBoughtAndTheRewardIsKept) {
    for (const Outfit& outfit : outfits) {
        SCOPED_TRACE(outfit.level);
        enter(outfit);
        EXPECT_THAT(play("autoplay 300 clear"), HasSubstr("clear after"));
        take_reward_and_restart();
        EXPECT_EQ(game().characterSlots[0]->Level, outfit.level + 1);
        EXPECT_GT(game().gameData.coinData, 0);
    }
}

TEST_F(ClassicDepths, APartyThatDoesNothingLosesEachLevel) {
    for (const Outfit& outfit : outfits) {
        SCOPED_TRACE(outfit.level);
        enter(outfit);
        play("until UIManager.gameOverNow true 240");
        EXPECT_FALSE(stage().Clear);
    }
}

TEST_F(ClassicDepths, TheRuinsHideAVaultBehindAWallThatGivesWay) {
    enter(outfits[2]);
    EXPECT_EQ(get("HiddenWay.SecretWay.Revealed"), "false");
    const int coins = stage().Coin;
    member().set_position({25, 23, 0});
    play("key D down\nuntil HiddenWay.SecretWay.Revealed true 5\nwait 3\nkey D up");
    EXPECT_GE(stage().Coin, coins + 3 * 525);
}

TEST_F(ClassicDepths, TheAdmiralFightsThroughEveryPhaseAndAContinueLeavesHimBeatable) {
    enter(outfits[1]);
    const int rings = heard("cannon"), snaps = heard("bite");
    const Ref<Object> clamp = find_object("LeftClamp");
    ASSERT_TRUE(clamp);
    const float clamp_x = clamp->position().x;
    Ref<DoberManBoss> boss;
    vec3 home{0};
    int phase = 0, most_shells = 0;
    bool roamed = false, boarded = false, continued = false;
    for (int second = 0; second < 400 && !bot(1); ++second) {
        if (!boss && (boss = find_first<DoberManBoss>())) home = boss->position();
        if (!boss || !boss->active()) continue;
        phase = std::max(phase, boss->phaseNumber);
        most_shells = std::max(most_shells, bullets_showing("bullets/shell"));
        roamed |= glm::distance(boss->position(), home) > 3;
        for (const auto& helper : boss->enemySpawn->enemiesToEnable) boarded |= helper && helper->active();
        // Half way through, the whole party falls and takes the one continue.
        if (!continued && phase >= 2) {
            lose_the_party_and_continue(*boss->enemy);
            continued = true;
            EXPECT_TRUE(boss->active());
        }
    }
    EXPECT_TRUE(continued);
    EXPECT_EQ(phase, 3);
    EXPECT_TRUE(roamed);
    EXPECT_TRUE(boarded);
    EXPECT_GT(clamp->position().x, clamp_x + 5);
    EXPECT_GE(most_shells, 3);
    EXPECT_GT(heard("cannon"), rings + 2);
    EXPECT_GT(heard("bite"), snaps + 2);
    ASSERT_TRUE(stage().Clear);
    take_reward_and_restart();
    EXPECT_EQ(game().characterSlots[0]->Level, 7);
}

TEST_F(ClassicDepths, LadyFacetWarpsCallsHerGlintsDropsHelpAndAContinueLeavesHerBeatable) {
    enter(outfits[3]);
    Ref<TwoEyeBoss> boss;
    std::set<int> facets;
    int hail_before_glints = 0, most_hail = 0, most_glint_shards = 0;
    bool glints = false, dropped = false, continued = false;
    for (int second = 0; second < 400 && !bot(1); ++second) {
        if (!boss) boss = find_first<TwoEyeBoss>();
        if (!boss || !boss->active()) continue;
        for (int point = 0; point < int(boss->WarpPos.size()); ++point)
            if (glm::distance(boss->position(), boss->WarpPos[point]->position()) < 0.5f) facets.insert(point);
        const int hail = bullets_showing("bullets/shard", true);
        glints |= boss->LeftShooter->active();
        if (!glints) hail_before_glints = std::max(hail_before_glints, hail);
        most_hail = std::max(most_hail, hail);
        most_glint_shards = std::max(most_glint_shards, bullets_showing("bullets/shard"));
        dropped |= helpers_dropped();
        if (!continued && glints) {
            lose_the_party_and_continue(*boss->enemy);
            continued = true;
            EXPECT_TRUE(boss->active());
            // Her steps are drawn by lot; kept safe and out of the fight for a while, she comes to them all.
            member().stop = true;
            dropped |= driver().run_until(helpers_dropped, 150);
            member().stop = false;
        }
    }
    EXPECT_TRUE(continued);
    EXPECT_GE(facets.size(), 3u);
    EXPECT_TRUE(glints);
    EXPECT_TRUE(dropped);
    // A warp drops one volley of hail; once the glints have come, a sweep and a second volley follow it.
    EXPECT_GT(hail_before_glints, 0);
    EXPECT_LE(hail_before_glints, 7);
    EXPECT_GT(most_hail, 7);
    EXPECT_GT(most_glint_shards, 0);
    ASSERT_TRUE(stage().Clear);
    take_reward_and_restart();
    EXPECT_EQ(game().characterSlots[0]->Level, 9);
}

} // namespace
