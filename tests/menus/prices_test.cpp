/*
 * Checks the price lists against what the campaign pays and against the limits of a loaded save,
 * and tries out the two spending helpers, confirmed() and pay(). The fixture's tests first run
 * until scene 1, then read prices from its shops and from the player templates. The upgrade lists
 * are indexed by the level a hero already has, so their length is also the highest level on sale;
 * the campaign sums and the save limits both rest on that.
 */
#include "game/menus/shops/awake_shop.h"
#include "game/menus/shops/equipment_shop.h"
#include "game/menus/shops/lasthale_shop.h"
#include "game/menus/shops/legendary_shop.h"
#include "game/menus/shops/limit_break_shop.h"
#include "game/menus/shops/purse.h"
#include "game/menus/shops/treasure_shop.h"
#include "game/menus/shops/upgrade_shop.h"
#include "game/stage/player/player.h"
#include "support/game_test.h"

namespace {

/// What a first hero needs for each classic level (skills and health level) and what the level before pays.
struct LevelNeeds {
    // The first row is just the starting point, so nothing is paid before it.
    int level, skill1, skill2, skill3, health, paid_before;
};

// prices[level] buys the step from level to level + 1, so `to` itself is left out: from 1 to 3
// adds prices[1] and prices[2], and equal levels cost 0.
int cost(const List<int>& prices, int from, int to) {
    int sum = 0;
    for (int level = from; level < to; ++level) sum += prices[level];
    return sum;
}

class Prices : public GameTest {};

TEST(Purse, AButtonThatSpendsAsksOnceAndAsksAgainAfterAChange) {
    bool sure = false;
    int asked = 0;
    const auto ask = [&asked] { ++asked; };
    // The second call leaves the flag set, so the third passes without asking. Clearing it after a
    // change is up to the caller.
    EXPECT_FALSE(confirmed(sure, ask));
    EXPECT_TRUE(confirmed(sure, ask));
    EXPECT_TRUE(confirmed(sure, ask));
    EXPECT_EQ(asked, 1);
    sure = false; // another choice
    EXPECT_FALSE(confirmed(sure, ask));
    EXPECT_EQ(asked, 2);

    int coins = 100;
    // Neither refusal may touch the coins, which the exact payment of 100 confirms by ending at 0.
    // Subtracting a negative price would add coins.
    EXPECT_FALSE(pay(coins, 101));
    EXPECT_FALSE(pay(coins, -5));
    EXPECT_TRUE(pay(coins, 100));
    EXPECT_EQ(coins, 0);
}

TEST_F(Prices, EachClassicLevelPaysForWhatTheNextNeedsWithOneReplayAtMost) {
    play("until scene 1");
    const List<LevelNeeds> campaign{{1, 1, 0, 0, 1, 0},      {2, 2, 0, 0, 3, 200},    {3, 2, 1, 0, 5, 550},
                                    {4, 3, 1, 0, 7, 1300},   {5, 3, 2, 1, 9, 4200},   {6, 4, 2, 1, 12, 6500},
                                    {7, 4, 3, 1, 15, 11500}, {8, 4, 3, 2, 18, 17000}, {9, 5, 3, 2, 22, 30000},
                                    {10, 5, 4, 3, 26, 70000}};
    const UpgradeShop& shop = *find_first<UpgradeShop>();
    for (int Class = 0; Class < int(characterClass::Length); ++Class) {
        const Player& hero = *game().playerTemplates[Class];
        // Starts at the second row because the needs are differences between neighbours. Level 2
        // takes skill 1 from 1 to 2 and health from 1 to 3, for at most twice 200 coins.
        for (int next = 1; next < campaign.size(); ++next) {
            const LevelNeeds& from = campaign[next - 1];
            const LevelNeeds& to = campaign[next];
            const int needed =
                cost(hero.skill1Price, from.skill1, to.skill1) + cost(hero.skill2Price, from.skill2, to.skill2) +
                cost(hero.skill3Price, from.skill3, to.skill3) + cost(shop.healthPrice, from.health, to.health);
            EXPECT_LE(needed, 2 * to.paid_before) << "class " << Class << ", level " << to.level;
        }
    }
}

TEST_F(Prices, NoSecretShopAsksMoreThanTheDearestThingAndEachListRisesToItsTop) {
    play("until scene 1");
    constexpr int dearest = 5'000'000;
    const LimitBreakShop& limits = *find_first<LimitBreakShop>();
    for (const List<int>* prices : {&limits.MobileHealthPrice, &limits.MobilePowerPrice, &limits.MobileCoolDownPrice}) {
        // In a rising list the last price is the highest, so the one comparison below covers them
        // all.
        EXPECT_TRUE(std::ranges::is_sorted(*prices));
        EXPECT_LE(prices->back(), dearest);
    }
    EXPECT_EQ(limits.MobileHealthPrice.size(), 50);
    EXPECT_EQ(limits.MobilePowerPrice.size(), 30);
    EXPECT_EQ(limits.MobileCoolDownPrice.size(), 10);
    EXPECT_LE(find_first<EquipmentShop>()->Price, dearest);
    EXPECT_LE(find_first<LegendaryShop>()->ActualPrice, dearest);
    for (const Ref<AwakeShop>& shop : find_all<AwakeShop>()) EXPECT_LE(shop->ActualPrice, dearest);
    EXPECT_EQ(TreasureShop::price, dearest);
    EXPECT_EQ(LasthaleShop::price, dearest);
}

TEST_F(Prices, TheRangesThatALoadedSaveIsKeptInEndWhereTheShopsStopSelling) {
    play("until scene 1");
    const LimitBreakShop& limits = *find_first<LimitBreakShop>();
    // The perks raise the cap by 5 a level from 30, but nothing can be sold past the end of the
    // price list, so the smaller of the two must match the save's limit.
    const int most_health = 30 + 5 * StoredProgress::most_new_game_health;
    EXPECT_EQ(std::min(most_health, limits.MobileHealthPrice.size()), StoredProgress::most_health_data);
    EXPECT_EQ(std::min(20 + 2 * StoredProgress::most_new_game_power, limits.MobilePowerPrice.size()),
              StoredProgress::most_power_data);
    EXPECT_EQ(limits.MobileCoolDownPrice.size(), StoredProgress::most_cool_down_data);
    EXPECT_EQ(find_first<UpgradeShop>()->healthPrice.size(), StoredProfile::most_health_level);
    for (int Class = 0; Class < int(characterClass::Length); ++Class) {
        const Player& hero = *game().playerTemplates[Class];
        // The first price buys level 1, so a list of n prices stops selling at level n.
        EXPECT_EQ(hero.skill1Price.size(), StoredProfile::most_skill_levels[0]) << Class;
        EXPECT_EQ(hero.skill2Price.size(), StoredProfile::most_skill_levels[1]) << Class;
        EXPECT_EQ(hero.skill3Price.size(), StoredProfile::most_skill_levels[2]) << Class;
    }
}

} // namespace
