/*
 * Checks what a won stage hands out: rings and other prizes from the wheel, and treasures from the
 * challenge screens. The wheel scenarios replace the stage's prize list, spin through the real
 * buttons, and compare the texts shown with the rings the character slots then hold. Two further
 * checks walk the stored ring and wheel data itself, so new content has to meet the same rules.
 * Where saving matters, the game is started again before the result is read.
 */
#include "engine/render/sprite.h"
#include "engine/ui/text/terms.h"
#include "game/core/records/ring_data.h"
#include "game/stage/rewards/challenge_reward.h"
#include "game/stage/rewards/lucky_wheel.h"
#include "support/stage_test.h"

#include <gmock/gmock.h>
#include <set>

using testing::HasSubstr;
using testing::Not;

namespace {

class Rewards : public StageTest {
protected:
    /// Opens the wheel of a won stage, with these prizes to draw from.
    void open_wheel(const std::vector<std::string>& prizes, int spins = 3) {
        open();
        // The list is replaced before the wheel is opened, so the draw can only come from these
        // prizes. With a single name in it the outcome is certain.
        wheel().Prizes.clear();
        for (const std::string& prize : prizes) wheel().Prizes.push_back(content::template_named<RingData>(prize));
        wheel().rollChance = spins;
        screens().Hud->set_active(false);
        screens().ClickLuckyWheel();
        run(1);
    }
    // Returns the texts as they stood while the prize was on offer; they are read before the press
    // on "Take it", which moves the screen on.
    std::string spin() {
        play("legible\nclick Spin\nuntil text \"Take it\"\nlegible");
        const std::string shown = play("texts");
        play("click \"Take it\"\nwait 0.5\nlegible");
        return shown;
    }
    // Slots and places count from 0 while the buttons count from 1, so "Place 3" is place 2. An
    // empty place reads "None".
    std::string worn(int slot, int place) { return game().characterSlots[slot]->ringDatas[place]; }
    static LuckyWheel& wheel() { return *screens().luckyWheelMenu; }
};

TEST_F(Rewards, OneRingIsWornAndOneSoldAndBothAreStillThereAfterARestart) {
    choose(Area::Classic, 1);
    play("scene 3\nautoplay 400 clear\nuntil text \"Prize wheel\"");
    // Set only after the fight has been won, so it affects the sale and not the battle. At
    // Difficulty 2 a ring sells for three times its price: 40 would bring 120.
    game().gameData.Difficulty = 2;
    wheel().Prizes.clear();
    for (const char* prize : {"rings/pebble", "rings/hook", "rings/coral", "rings/whale", "rings/moon"})
        wheel().Prizes.push_back(content::template_named<RingData>(prize));
    wheel().rollChance = 2;
    play("click \"Prize wheel\"\nwait 1");
    // Read before the spins, so the sale alone may account for the difference after the restart.
    const int purse = game().gameData.coinData;
    spin();
    const std::string kept = wheel().prizeGot->name();
    play("click \"Place 2\"\nwait 1.5");
    spin();
    EXPECT_NE(wheel().prizeGot->name(), kept);
    const int price = wheel().prizeGot->Price;
    play("click Sell\nuntil text \"No spins left\"\nwait 1\nfocus Leave\nlegible");

    play("restart\nuntil scene 1");
    EXPECT_EQ(game().characterSlots[0]->equippedRings[1]->name(), kept);
    EXPECT_EQ(game().gameData.coinData, purse + 3 * price);
}

TEST_F(Rewards, PrizesThatAreNoRingsPayAtOnce) {
    choose(Area::Classic, 1);
    open_wheel({"prizes/coins", "prizes/free_roll", "prizes/nothing"});
    for (int prize = 0; prize < 3; ++prize) spin();
    EXPECT_THAT(play("texts"), HasSubstr("You won it all"));
    // Three spins were granted and three were made, yet two are left, because prizes of this kind
    // can give spins back. The wheel closes for want of prizes, not of spins.
    EXPECT_EQ(wheel().rollChance, 2);
    boot();
    EXPECT_EQ(game().gameData.coinData, 40);
}

TEST_F(Rewards, ASupportClassIsWarnedOnceAndALegendaryRingStaysOn) {
    choose(Area::Classic, 1);
    game().characterSlots[0]->Class = int(characterClass::Healer);
    game().characterSlots[0]->equippedRings[0] = game().QuennhaleShield;
    open_wheel({"rings/moon"});
    EXPECT_THAT(spin(), testing::AllOf(HasSubstr("Power +15%"), Not(HasSubstr("Cooldown"))));
    EXPECT_THAT(play("click \"Place 1\"\ntexts"), HasSubstr("won't come off"));
    EXPECT_THAT(play("click \"Place 3\"\nlegible\ntexts"), HasSubstr("Press again"));
    // The first press on a free place only warns; the ring goes on with the second.
    EXPECT_EQ(worn(0, 2), "None");
    play("click \"Place 3\"");
    EXPECT_EQ(worn(0, 0), "QuennhaleShield");
    EXPECT_EQ(worn(0, 2), "Moon");
}

TEST_F(Rewards, InAChallengeTheFirstMemberDecidesTheWarningWhileTheSecondWearsTheRing) {
    choose(Area::Extra, 1);
    game().characterSlots[0]->Class = int(characterClass::Healer);
    open_wheel({"rings/moon"});
    EXPECT_THAT(spin(), Not(HasSubstr("Cooldown")));
    EXPECT_THAT(play("click \"Place 2\"\ntexts"), HasSubstr("Press again"));
    play("click \"Place 2\"");
    // The warning followed the class of slot 0, but the ring belongs to slot 1.
    EXPECT_EQ(worn(1, 1), "Moon");
    EXPECT_EQ(worn(0, 1), "None");
}

TEST_F(Rewards, AChallengesLegendaryPrizeGoesToTheSecondMemberInItsOwnForm) {
    choose(Area::Extra, 1);
    game().characterSlots[1]->Class = int(characterClass::Guardian);
    open_wheel({"rings/quennhale"});
    spin();
    play("click \"Place 1\"");
    // The wheel offered rings/quennhale; for a Guardian it is put on as the shield.
    EXPECT_EQ(worn(1, 0), "QuennhaleShield");
    EXPECT_EQ(worn(0, 0), "None");
}

TEST_F(Rewards, EveryRingCanBeWornIsNamedAndDrawnAndEachGradeIsThere) {
    std::set<Grade> grades;
    for (const auto& [name, ring] : game().ringReferences) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ring->Type, RingType::ActualRing);
        EXPECT_TRUE(ring->Grade >= Grade::Normal && ring->Grade <= Grade::Legendary);
        EXPECT_TRUE(ring->Icon && ring->Icon->image);
        EXPECT_TRUE(text::has("Equipments/" + ring->ItemKey));
        grades.insert(ring->Grade);
    }
    EXPECT_EQ(grades.size(), 4);
    for (const auto& legend : {game().Quennhale, game().QuennhaleSword, game().QuennhaleShield}) {
        EXPECT_TRUE(game().ringReferences.contains(legend->name()));
        EXPECT_EQ(legend->Grade, Grade::Legendary);
    }
    EXPECT_TRUE(game().ringReferences.contains(game().startEquipment->name()));
}

TEST_F(Rewards, EveryClassicWheelIsFullOfNamedPrizesThatCanBeSavedAndHoldsNoLegend) {
    game();
    std::set<RingType> kinds;
    for (const std::string& name : content::list_files("templates/stage/wheels", ".yaml")) {
        const auto stored = content::template_named("stage/wheels/" + name)->child("Spinner")->get<LuckyWheel>();
        // A wheel may hold spare prizes beyond its slots, but the list for a new game has to match
        // them exactly.
        EXPECT_GE(stored->Prizes.size(), stored->Slots.size()) << name;
        EXPECT_EQ(stored->NewGamePrizes.size(), stored->Slots.size()) << name;
        for (const auto& list : {stored->Prizes, stored->NewGamePrizes})
            for (const auto& prize : list) {
                EXPECT_NE(prize->Grade, Grade::Legendary) << name;
                // Compares two truths, so it fails both for a ring that cannot be found by name
                // and for another prize listed among the rings.
                EXPECT_EQ(game().ringReferences.contains(prize->name()), prize->Type == RingType::ActualRing) << name;
                // Text keys contain a slash, as in "Equipments/" above, so a slash here means a
                // key was shown in place of its wording.
                EXPECT_THAT(prize->Label(), Not(HasSubstr("/")));
                kinds.insert(prize->Type);
            }
    }
    EXPECT_EQ(kinds.size(), 4) << "rings, coins, nothing and free rolls";
}

TEST_F(Rewards, EachTreasureIsGrantedOnceAndExplainedOnlyInTheFirstCycle) {
    const std::pair<std::string, int GameData::*> treasures[] = {{"necklace", &GameData::jewelTearNecklace},
                                                                 {"medal", &GameData::demonRaceMedal},
                                                                 {"boots", &GameData::seaKingsBoots},
                                                                 {"key", &GameData::lastHale}};
    open_classic();
    screens().Hud->set_active(false);
    for (const auto& [name, level] : treasures)
        for (const int cycle : {0, 1}) {
            game().gameData.newGameCount = cycle;
            // The first cycle starts at 0 and must end at 1. The second starts at 2 and must stay
            // at 2, so a treasure already held is not raised again.
            game().gameData.*level = 2 * cycle;
            const auto screen = clone(content::template_named<ChallengeReward>("stage/rewards/" + name));
            bool ended = false;
            // Listens before the screen is switched on, so that an early end would not be missed.
            screen->EndEvent.listen(stage(), [&] { ended = true; });
            screen->set_active(true);
            play("wait 1\nlegible\nclick \"Take it\"\nwait 1");
            if (cycle == 0) play("legible\nclick \"Got it\"\nwait 1");
            EXPECT_EQ(game().gameData.*level, 1 + cycle) << name;
            EXPECT_TRUE(ended && !screen->active()) << name;
        }
}

} // namespace
