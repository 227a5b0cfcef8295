/*
 * Plays title cards in a running stage and follows the one shared title text through them. The
 * fixture brings up scene 90 and keeps that text; each test switches on a cloned card, lets game
 * time pass and reads what is shown.
 */
#include "engine/content/library.h"
#include "engine/ui/text.h"
#include "game/stage/screens/ui_manager.h"
#include "support/game_test.h"

namespace {

struct TitleCardTest : GameTest {
    TitleCardTest() {
        play("scene 90\nwait 6");
        title = UIManager::instance->titleText;
    }
    static Ref<Object> show(const std::string& yaml) {
        const Ref<Object> card = clone(content::parse_template(yaml));
        card->set_active(true);
        return card;
    }
    // The script's wait is not scaled by game speed, so at scale 2 one game second becomes wait
    // 0.5.
    void wait(float game_seconds) { play(fmt::format("wait {}", game_seconds / timing::scale())); }

    Ref<Text> title;
};

TEST_F(TitleCardTest, TypesEachTitleAtItsSizeAndTakesItAway) {
    // The size of 0 leaves the second title at 150, and the two times of 2 end the show after 4
    // game seconds.
    show(R"({from: titles/boss_card,
             BossNameShowEvent: {BossNameKeys: [DemonKingPoseidon, Allies], Times: [2, 2], CustomSize: [90, 0]}})");
    wait(0.2f);
    EXPECT_TRUE(title->text.starts_with("Demon"));
    EXPECT_NE(title->text, "Demon King Poseidon");
    wait(1);
    EXPECT_EQ(title->text, "Demon King Poseidon");
    EXPECT_EQ(title->size, 90);
    wait(2);
    EXPECT_EQ(title->text, "Allies");
    EXPECT_EQ(title->size, 150);
    EXPECT_TRUE(title->active());
    wait(1);
    EXPECT_FALSE(title->active());
}

TEST_F(TitleCardTest, TheTeamCardColoursBothSides) {
    const Ref<Object> card = show("from: titles/team_card");
    wait(1);
    EXPECT_EQ(title->text, "<color=#FF4F8B>Nightmare</color><size=200><color=#FFE066> VS </color></size>"
                           "<color=#7FF3FF>Allies</color>");
    wait(2.6f);
    EXPECT_FALSE(title->active());
    EXPECT_FALSE(card->active());
}

} // namespace
