/*
 * Tests title cards, a class-dependent start event and the player light without a real stage. Each
 * fixture puts dormant managers into the global instance pointers and fills in the few fields that
 * the component under test reads. The components are then spawned from YAML and watched as time
 * runs.
 */
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/stage/player/player.h"
#include "game/stage/screens/ui_manager.h"
#include "game/stage/stage_manager.h"
#include "support/world_test.h"

namespace {

/// A component on a switched-off object: its fields can be read, and none of its own code runs.
template <class T> Ref<T> dormant() {
    const Ref<Object> holder = make_object("Dormant");
    // Has to come before add(), or the component would join an active object and could start up.
    holder->set_active(false);
    return holder->add<T>();
}

struct TitleCardTest : WorldTest {
    TitleCardTest() {
        GameManager::instance = dormant<GameManager>();
        UIManager::instance = dormant<UIManager>();
        // The title member is declared further down but already set here, since member
        // initialisers run before the constructor body.
        UIManager::instance->titleText = title;
    }
    static Ref<Object> show(const std::string& yaml) {
        const Ref<Object> card = spawn(yaml);
        card->set_active(true);
        return card;
    }

    const Ref<Object> sounds = spawn("from: core/sound_manager");
    const Ref<Text> title = spawn("{active: false, Text: {term: App_Name, size: 150}}")->get<Text>();
};

TEST_F(TitleCardTest, TypesEachTitleAtItsSizeAndTakesItAway) {
    // Both titles have two seconds: at 0.2 the first is partly typed, at 1.2 complete, at 3.2 the
    // second stands in its place, and at 4.2 the text is switched off. A custom size of 0 keeps
    // the label's own 150.
    show(R"({from: titles/boss_card,
             BossNameShowEvent: {BossNameKeys: [DemonKingPoseidon, Allies], Times: [2, 2], CustomSize: [90, 0]}})");
    run_seconds(0.2f);
    EXPECT_TRUE(title->text.starts_with("Demon"));
    EXPECT_NE(title->text, "Demon King Poseidon");
    run_seconds(1);
    EXPECT_EQ(title->text, "Demon King Poseidon");
    EXPECT_EQ(title->size, 90);
    run_seconds(2);
    EXPECT_EQ(title->text, "Allies");
    EXPECT_EQ(title->size, 150);
    EXPECT_TRUE(title->active());
    run_seconds(1);
    EXPECT_FALSE(title->active());
}

TEST_F(TitleCardTest, TheTeamCardColoursBothSides) {
    const Ref<Object> card = show("from: titles/team_card");
    run_seconds(1);
    EXPECT_EQ(title->text, "<color=#FF4F8B>Nightmare</color><size=200><color=#FFE066> VS </color></size>"
                           "<color=#7FF3FF>Allies</color>");
    run_seconds(2.6f);
    EXPECT_FALSE(title->active());
    EXPECT_FALSE(card->active());
}

struct PartyComponentTest : WorldTest {
    PartyComponentTest() {
        GameManager::instance = dormant<GameManager>();
        StageManager::instance = dormant<StageManager>();
        // The order matters: Knight is the first member and Healer the second, which the cases
        // below depend on.
        for (const characterClass Class : {characterClass::Knight, characterClass::Healer})
            StageManager::instance->spawnedPlayers.emplace_back(dormant<Player>())->Class = Class;
    }
};

TEST_F(PartyComponentTest, OnlyChallengesCompareTheSecondMembersClass) {
    // Healer fails in Classic although the party has one, because the second member is not looked
    // at there; in Extra the same class matches. In Final neither event runs, so the object keeps
    // the tag Untagged.
    const std::tuple<Area, const char*, const char*> cases[] = {{Area::Classic, "Knight", "matched"},
                                                                {Area::Classic, "Healer", "unmatched"},
                                                                {Area::Extra, "Healer", "matched"},
                                                                {Area::Extra, "Wizard", "unmatched"},
                                                                {Area::Final, "Knight", "Untagged"}};
    for (const auto& [area, wanted, tag] : cases) {
        // Set before the spawn, because the component judges the area and the party within the
        // single frame that follows.
        GameManager::instance->currentArea = area;
        const Ref<Object> judge =
            spawn(fmt::format("OnStartClassEvent: {{ClassesToCompare: [{}], "
                              "MatchedEvent: [[., set_tag, matched]], UnmatchedEvent: [[., set_tag, unmatched]]}}",
                              wanted));
        run_frames(1);
        EXPECT_EQ(judge->tag(), tag) << wanted << " in area " << int(area);
    }
}

TEST_F(PartyComponentTest, TheLightFollowsTheMemberAndBlinksWithIt) {
    const Ref<Object> light = spawn("{PlayerLight: {ActualLight: Glow}, children: {Glow: {}}}")->child("Glow");
    run_seconds(0.1f);
    EXPECT_FALSE(light->active());

    // Sets the stage's current player and the local reference in one go. Until now there was none,
    // and the light stayed off.
    const Ref<Player> member = StageManager::instance->currentPlayer = StageManager::instance->spawnedPlayers[0];
    // The member is dormant and does not collect its own sprites, so the list is filled by hand.
    // Switching off its first sprite below must put the light out as well.
    member->sr = {member->add<Sprite>()};
    member->set_x(7);
    run_seconds(0.1f);
    EXPECT_TRUE(light->active());
    EXPECT_EQ(light->position().x, 7);
    member->sr[0]->set_enabled(false);
    run_seconds(0.1f);
    EXPECT_FALSE(light->active());
}

} // namespace
