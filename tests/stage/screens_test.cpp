/*
 * Drives the stage's screens the way a player does, by keys, pad, mouse and touch, and checks
 * pausing, the continue offer, the reward, the exits, the skill sticks and the captions. Scripts
 * run in game time and frame by frame, so a screen has to be waited for before it is pressed.
 * Payments are judged by starting the game again and reading what was saved, since the running
 * game could show coins that never reached the store.
 */
#include "engine/input/feed.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/message/message_manager.h"
#include "game/menus/main_menu_manager.h"
#include "game/stage/player/player.h"
#include "game/stage/player/skill.h"
#include "game/stage/screens/floating_damage_text.h"
#include "game/stage/screens/skill_joy.h"
#include "game/stage/screens/ui_manager.h"
#include "game/stage/stage_manager.h"
#include "support/stage_test.h"

#include <filesystem>
#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace {

class StageScreens : public StageTest {
protected:
    // Walks into the lava with 1 health left, so the real death and game-over sequence runs. The
    // key is released at the end, or the next member would go on walking left.
    void die_in_lava() {
        member().health = 1;
        play("key A down\nuntil UIManager.gameOverNow true\nkey A up");
    }

    // Being active is not enough for a press, so a short wait follows to let the screen settle.
    void wait_for(const Ref<Object>& object) {
        ASSERT_TRUE(driver().run_until([&] { return object->active(); }));
        play("wait 0.2");
    }

    // The purse is filled before the win, because the reward is worked out from it. The chest is
    // skipped, which saves walking to it.
    void clear_with(int coins) {
        stage().Coin = coins;
        stage().GameClearWithoutChest();
        wait_for(screens().acceptButton);
    }

    /// Starts the game anew, so that only what was stored is left.
    const GameData& stored() {
        // Replaces the running game, so the reference returned, and later calls of game(), read
        // the reloaded data. References taken from the earlier stage must not be used after this.
        boot();
        return game().gameData;
    }
};

TEST_F(StageScreens, TheOpeningHoldsTheMemberAndThePause) {
    choose(Area::Classic, 1);
    // A pauseTime of 1 means the game is running, so the Escape pressed during the opening must
    // change nothing.
    play(fmt::format("scene {}\nkey D down\nwait 0.5\nkey Escape", arena));
    EXPECT_NEAR(member().position().x, 0, 0.01);
    EXPECT_EQ(game().pauseTime, 1);

    // The key D is still held from before: once the opening ends the member starts to run without
    // a new press.
    play("wait 1.5");
    EXPECT_GT(member().position().x, 3);
    EXPECT_FALSE(screens().Cover->active());
    EXPECT_FALSE(screens().titleText->active());
}

TEST_F(StageScreens, EveryDevicePausesAndResumes) {
    open_classic();
    const std::pair<const char*, const char*> ways[] = {{"key Escape", "key Escape"},
                                                        {"pad Start", "pad East"},
                                                        {"pad Start", "pad South"},
                                                        {"click Corner/Pause", "click Resume"}};
    for (const auto& [pause, resume] : ways) {
        SCOPED_TRACE(fmt::format("{}, {}", pause, resume));
        play(fmt::format("{}\nwait 0.2\nfocus Resume", pause));
        // The game's clock must stand still while paused, hence the exact comparison after a wait
        // of 0.5.
        const double paused_at = timing::now();
        play("wait 0.5");
        EXPECT_EQ(timing::now(), paused_at);
        EXPECT_FALSE(screens().Hud->active());

        play(fmt::format("{}\nwait 0.2", resume));
        EXPECT_GT(timing::now(), paused_at);
        EXPECT_TRUE(screens().Hud->active());
    }
}

TEST_F(StageScreens, PauseIsRefusedWhileAimingWhereUnavailableAndOnceWon) {
    open_classic();
    // Each of the three refusals is tried alone: the aim is ended, and pausing made available
    // again, before the next is set up.
    play("key Q down\nwait 0.1\nkey Escape\nexpect GameManager.pauseTime 1\nkey Q up\nwait 0.1");
    screens().pauseAvaliable = false;
    play("key Escape\nexpect GameManager.pauseTime 1");
    screens().pauseAvaliable = true;
    stage().Clear = true;
    play("key Escape\nexpect GameManager.pauseTime 1");
}

TEST_F(StageScreens, TheExitsWorkWhilePausedAndPayNothing) {
    const std::pair<const char*, int> exits[] = {{"Retry", arena}, {"Tutorial", 2}, {"Home", 1}};
    for (const auto& [button, scene] : exits) {
        SCOPED_TRACE(button);
        open_classic();
        stage().Coin = 70;
        // Retry loads the scene that is already open, so the scene's number alone could not show
        // that a load took place.
        const int loads = scenes::loads();
        // The second Escape must not bring the fight back under the fade.
        play(fmt::format("key Escape\nwait 0.2\nclick {}\nkey Escape\nexpect GameManager.pauseTime 0", button));
        EXPECT_TRUE(driver().run_until([&] { return scenes::loads() > loads; }, 3));
        EXPECT_EQ(scenes::requested(), scene);
        EXPECT_EQ(game().pauseTime, 1);
        EXPECT_EQ(game().selectedLevelNumber, 1);
        EXPECT_EQ(stored().coinData, 0);
    }
}

TEST_F(StageScreens, TheOneContinueBringsThePartyBackAndPaysItsBonus) {
    open_classic();
    screens().reviveBonusCoin = 100000;
    die_in_lava();
    play("until text \"U DIED\"");
    wait_for(screens().ContinueButton);
    EXPECT_THAT(screens().reviveCoinText->text, HasSubstr("100,000"));
    EXPECT_FALSE(screens().NotContinueButton->active());

    // Pressed twice, yet the store must hold 100000 at the end and not 200000.
    play("pad South\npad South");
    wait_for(screens().Hud);
    EXPECT_EQ(member().health, member().maxHealth);

    play("wait 3");
    die_in_lava();
    bool offered = false;
    EXPECT_TRUE(driver().run_until([&] {
        // Collected over all frames of the wait, because an offer that appeared briefly and went
        // again would be missed by a single look at the end.
        offered |= screens().ContinueButton->active();
        return screens().GameOverButtons->active();
    }));
    EXPECT_FALSE(offered);
    EXPECT_EQ(stored().coinData, 100000);
}

TEST_F(StageScreens, ARefusalLeavesTheFocusOnTheExits) {
    open_classic();
    die_in_lava();
    wait_for(screens().NotContinueButton);
    // Right moves the focus from the continue to the refusal, and Enter then confirms the refusal.
    play("key Right\nkey Enter");
    EXPECT_TRUE(stage().TrueGameOver);

    // Long enough for the countdown to have run out.
    play("wait 10\nfocus Retry\nkey Enter\nwait 1.5");
    EXPECT_FALSE(stage().TrueGameOver);
    EXPECT_EQ(member().health, member().maxHealth);
}

TEST_F(StageScreens, AnOfferThatRunsOutWaitsOnTheRefusal) {
    open_classic();
    die_in_lava();
    play("until text \"Give up\" 15\nwait 0.5");
    // Taken while the continue is still beside it. On a screen 1920 wide it must lie beyond 1056,
    // and later within 2 of the middle at 960.
    const float beside = inspection::press_point("Give up").x;
    play("wait 15\nfocus \"Give up\"");
    EXPECT_FALSE(screens().ContinueButton->active());
    // Running out of time only withdraws the offer; the game is not over until the refusal is
    // pressed.
    EXPECT_FALSE(stage().TrueGameOver);
    // Left alone, the refusal moves from beside the continue into the middle.
    EXPECT_GT(beside, screen::size().x * 0.55f);
    EXPECT_NEAR(inspection::press_point("Give up").x, screen::size().x * 0.5f, 2);

    // With this key set, Home leads to scene 20 and not to scene 1, where it goes otherwise.
    MessageManager::MessageKey = "StartStory";
    play("key Enter\nuntil text Home\nclick Home\nuntil scene 20 3");
}

TEST_F(StageScreens, TheRewardReachesTheStore) {
    struct Case {
        const char* name;
        Area area;
        int level, profile_level, cycle;
        bool hit, hurt;
        int paid, level_after;
        bool flag;
        int purse = 101;
    };
    // The bonus is one half, rounded up: 101 * 1.5 = 151.5 pays 152. A challenge pays it if no
    // health was lost, even when a shield took a hit, but its flag needs a stage without any hit.
    // Classic pays it only in a later cycle. In the last row 5600003 * 1.5 = 8400004.5, and from
    // 8388608 on a float has no halves, so it would round to the even 8400004 instead of 8400005.
    const Case cases[] = {
        {"its next level", Area::Classic, 3, 3, 0, false, false, 101, 4, false},
        {"a replay", Area::Classic, 2, 3, 0, true, true, 101, 3, false},
        {"the last level", Area::Classic, 10, 10, 0, true, true, 101, 11, false},
        {"a later cycle", Area::Classic, 3, 3, 1, false, false, 152, 3, false},
        {"an untouched challenge", Area::Extra, 3, 3, 0, false, false, 152, 3, true},
        {"a shielded hit", Area::Extra, 3, 3, 0, true, false, 152, 3, false},
        {"a costly hit", Area::Extra, 3, 3, 0, true, true, 101, 3, false},
        {"a challenge without a flag", Area::Extra, 8, 3, 0, false, false, 152, 3, false},
        {"a purse too large for a float's halves", Area::Extra, 3, 3, 0, false, false, 8400005, 3, true, 5600003},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Wiped for every row, since coins and flags saved by the row before would otherwise be
        // counted again.
        game().gameData = {};
        game().gameData.newGameCount = test.cycle;
        game().gameData.newGameClassicLevel = 3;
        choose(test.area, test.level, test.profile_level);
        open();
        stage().noHit = !test.hit;
        stage().noDamage = !test.hurt;
        // A second call must not apply the bonus again.
        screens().GameClear();
        clear_with(test.purse);
        EXPECT_THAT(screens().resultText->text, HasSubstr(fmt::format(": {}", test.paid)));

        // Set to the lobby beforehand, so that the selection screen can only come from reaching
        // level 11.
        MainMenuManager::MainMenuTarget = MainMenuPages::Lobby;
        play("key Enter\nkey Enter");
        const bool topped = test.level_after == 11;
        EXPECT_EQ(MainMenuManager::MainMenuTarget, topped ? MainMenuPages::SelectionScreen : MainMenuPages::Lobby);
        play("until scene 1 3");

        const GameData& progress = stored();
        EXPECT_EQ(progress.coinData, test.paid);
        EXPECT_EQ(progress.noDamageChallenge3, test.flag);
        EXPECT_EQ(progress.maxLevelProfileCountData, int(topped));
        // In the first cycle the profile's own level rises and this stays at 3; in a later cycle
        // this one rises to 4 and the profile stays.
        EXPECT_EQ(progress.newGameClassicLevel, 3 + test.cycle);
        EXPECT_EQ(game().characterSlots[0]->Level, test.level_after);
    }
}

TEST_F(StageScreens, TheTutorialSceneWinsNeitherTheSelectedChallengeNorALevel) {
    // The arena takes the tutorial's place, so that the reward button is there to be misused.
    std::filesystem::create_directories(scratch.path() / "scenes");
    // Has to run before the scratch folder is inserted, because front() would then name the
    // scratch folder itself.
    std::filesystem::copy(options.content_folders.front() + "/scenes/90_arena.yaml",
                          scratch.path() / "scenes/02_arena.yaml");
    options.content_folders.insert(options.content_folders.begin(), scratch.path());
    for (const Area area : {Area::Extra, Area::Classic}) {
        choose(area, 1);
        open();
        // The tutorial is entered from the pause menu of a chosen stage, so that stage's area and
        // level are still selected when the tutorial is won.
        play("key Escape\nwait 0.2\nclick Tutorial\nuntil scene 2\nwait 3");
        clear_with(0);
        play("key Enter");
        EXPECT_FALSE(stored().noDamageChallenge1);
        EXPECT_EQ(game().characterSlots[0]->Level, 1);
    }
}

TEST_F(StageScreens, EveryScreenIsLegibleAtBothShapes) {
    // Ends at 1920 by 1080 again, so the presses that follow find the buttons at the usual size.
    const std::string look = "wait 0.5\nsize 2520 1080\nlegible\nsize 1920 1080\nlegible\n";
    game().gameData.demonRaceMedal = game().gameData.jewelTearNecklace = 2;
    choose(Area::Extra, 1);
    open();
    play(look + "pad Start\n" + look + "pad Start");

    screens().reviveBonusCoin = 350000;
    screens().GameOver();
    wait_for(screens().NotContinueButton);
    play(look + "click \"Give up\"");
    wait_for(screens().GameOverButtons);
    play(look);

    for (const auto& [area, level] : {std::pair(Area::Extra, 1), {Area::Classic, 0}}) {
        choose(area, level);
        open();
        // A long number puts the reward's layout under strain. GameClear keeps the chest, so the
        // member has to walk right until the reward appears.
        stage().Coin = 5000000;
        stage().GameClear();
        play("wait 3\nkey D down\nuntil text \"Take the coins\"\nkey D up\n" + look);
    }
}

TEST_F(StageScreens, AButtonThatPaysGoesAwayWithItsFirstPress) {
    // The payment itself may well be safe twice over; a screen that stays up invites the second press.
    const auto press_twice = [&](const std::string& button, const Ref<Object>& holder) {
        play(fmt::format("until text \"{}\"\nwait 0.3", button));
        input::feed::mouse(inspection::press_point(button));
        // Two full clicks, one frame for each change. The holder may still be up while the button
        // is down, but must be gone at the first release, before the second click begins.
        for (const bool down : {true, false, true, false}) {
            input::feed::key(Key::Mouse0, down);
            driver().run_frames(1);
            EXPECT_TRUE(down || !holder->active());
        }
    };
    {
        SCOPED_TRACE("the reward");
        open_classic();
        clear_with(40);
        press_twice("Take the coins", screens().acceptButton);
        play("until scene 1 3");
        EXPECT_EQ(stored().coinData, 40);
    }
    {
        SCOPED_TRACE("the continue");
        open_classic();
        screens().reviveBonusCoin = 99999;
        die_in_lava();
        wait_for(screens().ContinueButton);
        // Only from 100,000 on are the thousands set apart.
        EXPECT_THAT(screens().reviveCoinText->text, HasSubstr("99999"));
        press_twice("Continue", screens().ContinueButton);
        EXPECT_FALSE(screens().gameOverMenu->active());
        play("wait 3");
        EXPECT_EQ(stored().coinData, 99999);
    }
}

TEST_F(StageScreens, TheRewardOfAnEmptySlotIsCoinsAlone) {
    open_classic();
    clear_with(40);
    // The profile vanishes between the win and the press, so there is no level left to raise; the
    // coins must be paid nonetheless.
    game().DeleteCharacterData(0);
    play("key Enter");
    EXPECT_EQ(stored().coinData, 40);
}

TEST_F(StageScreens, CoinsAreDoubledAtMostOnce) {
    open_classic();
    clear_with(40);
    // Starts from a known state: the first call turns 40 into 80, and the second must leave it
    // there and not make it 160.
    stage().DoubleCoin = false;
    screens().RewardDoubleCoin();
    screens().RewardDoubleCoin();
    play("until text \"Coins : 80\"\nkey Enter");
    EXPECT_EQ(stored().coinData, 80);
}

TEST_F(StageScreens, TouchControlsWorkInEveryLayout) {
    for (const bool left_handed : {false, true})
        for (const bool diagonal : {false, true}) {
            SCOPED_TRACE(fmt::format("left-handed {}, diagonal {}", left_handed, diagonal));
            game().optionData.leftHanded = left_handed;
            game().optionData.diagonalPad = diagonal;
            open_classic();
            // Mirrors a position across the 1920 wide screen, so 240 becomes 1680 for the left
            // hand. The push of 100 is added after mirroring, because right is still right.
            const auto x = [&](int right_handed) { return left_handed ? 1920 - right_handed : right_handed; };

            play(fmt::format("legible\ntouch 0 {} 940 down\nwait 0.4", x(240) + 100));
            EXPECT_GT(member().position().x, 2);
            EXPECT_EQ(screens().movePad->reads_vertical, diagonal);

            // A second finger lands on the skill's stick and drags it up by 80. While it aims, the
            // move pad reads the vertical whatever the option says, and the jump button gives way.
            play(fmt::format("touch 1 {0} 920 down\ntouch 1 {0} 840 move\nwait 0.1", x(1620)));
            EXPECT_TRUE(screens().movePad->reads_vertical);
            EXPECT_FALSE(screens().jumpButtton->active());

            play(fmt::format("touch 1 {} 840 up\ntouch 0 0 0 up\nwait 0.1", x(1620)));
            EXPECT_EQ(screens().movePad->reads_vertical, diagonal);
            // Lifting the finger cast the skill, which shows in its cooldown.
            EXPECT_GT(member().spawnedSkills[0]->actualCoolDown, 0);

            play(fmt::format("touch 0 {} 920 down\nwait 0.5\ntouch 0 0 0 up", x(1800)));
            EXPECT_GT(member().position().y, 3);
        }
}

TEST_F(StageScreens, SticksShowCooldownsAndLocks) {
    choose(Area::Classic, 1);
    game().characterSlots[0]->skill2Level = 1;
    open();
    const SkillJoy &second = *screens().skillJoys[1], &third = *screens().skillJoys[2];
    const Skill& skill = *member().spawnedSkills[1];
    EXPECT_FALSE(third.joystick->active() || third.Image->active());

    wait_for(second.joystick->object());
    play("key W down\nkey Right down\nkey W up\nkey Right up\nwait 0.1");
    // The image fills as the cooldown runs down: with just under a quarter left it stands near
    // 0.75.
    driver().run_until([&] { return skill.actualCoolDown < skill.initCoolTime / 4; });
    EXPECT_NEAR(second.Image->fill, 0.75, 0.05);
    EXPECT_FALSE(second.joystick->active());

    wait_for(second.joystick->object());
    // Aiming with the first skill locks the second, which is shown by a full image although
    // nothing is cooling.
    play("key Q down\nwait 0.1");
    EXPECT_FALSE(second.joystick->active());
    EXPECT_TRUE(second.Image->active());
    EXPECT_EQ(second.Image->fill, 1);
}

TEST_F(StageScreens, ASkillsCaptionGoesForGoodOnceItsStickIsPushed) {
    choose(Area::Classic, 1);
    game().characterSlots[0]->skill2Level = 1;
    open();
    const Ref<Object> caption = find_object("Skill1/Slot/Caption");
    EXPECT_TRUE(caption->active());
    wait_for(screens().skillJoys[1]->joystick->object());
    play("key W down\nkey Up down\nwait 0.1\nkey Up up\nkey W up\nwait 0.1");
    EXPECT_FALSE(caption->active());
    // The options count from 1 and the slots from 0, so Skill1 goes with weaponTutorial2End.
    EXPECT_TRUE(game().optionData.weaponTutorial2End);
    EXPECT_FALSE(game().optionData.weaponTutorial3End);

    // It stays gone in the next stage too.
    open();
    EXPECT_FALSE(find_object("Skill1/Slot/Caption")->active());
}

TEST_F(StageScreens, NewSkillsAreTaughtOneAtATimeAndNeverOverAnEmptySlot) {
    choose(Area::Classic, 1);
    game().characterSlots[0]->skill2Level = 1;
    game().characterSlots[0]->skill3Level = 0;
    open();
    const auto shown = [&](int slot) {
        const Ref<Object> caption = find_object(fmt::format("Skill{}/Slot/Caption", slot));
        // The caption can be hidden in two ways, by its object or by its text alone, so both are
        // asked.
        return caption->active() && caption->get<Text>()->enabled();
    };
    play("wait 0.1");
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_FALSE(shown(2));

    wait_for(screens().skillJoys[0]->joystick->object());
    play("key Q down\nkey Up down\nwait 0.1\nkey Up up\nkey Q up\nwait 0.1");
    // Pushing the first stick ends its lesson and lets the second begin; the third slot holds no
    // skill and stays without a caption.
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(2));
}

TEST_F(StageScreens, LostHealthFloatsUpAndGoes) {
    open_classic();
    member().TakeDamage(30);
    play("wait 0.1");
    EXPECT_EQ(screens().healthText->text, fmt::format("{} / {}", member().maxHealth - 30, member().maxHealth));
    EXPECT_THAT(play("texts"), HasSubstr("HP-30"));
    // Looks through the object tree and not the visible texts, so a number that was hidden but
    // never removed would be found.
    EXPECT_THAT(play("wait 2\ntree"), Not(HasSubstr("FloatingDamageText")));

    // Seen from far off, it is drawn larger.
    const float near_scale = screens().DamageText->local_scale().x;
    CameraManager::instance->zoom = 55;
    member().TakeDamage(10);
    // The first number is already gone, so the search meets the new one. At this zoom it is half
    // as large again as its template.
    EXPECT_NEAR(find_first<FloatingDamageText>()->local_scale().x, 1.5f * near_scale, 0.001f);
}

} // namespace
