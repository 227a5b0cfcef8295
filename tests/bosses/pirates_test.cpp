/*
 * Plays the two pirate fights, captain and king, in a running stage and checks their attacks,
 * rewards, messages and story. A test goes in through open_challenge, which writes the party and
 * the records, saves them and loads the scene; reach_boss then hands over the boss in play. From
 * there watch and run_until step the game while lambdas sample its objects into flags, counters
 * and serial sets. watch heals the hero at every step, so a long look isn't cut short by a defeat,
 * while the lose helpers fell heroes when a test needs it.
 */
#include "engine/physics/collider.h"
#include "engine/render/effects/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text/terms.h"
#include "game/bosses/pirates/pirate_captain.h"
#include "game/bosses/pirates/pirate_king.h"
#include "game/core/message/message_manager.h"
#include "game/cutscenes/pirates/pirate_king_cut_scene.h"
#include "game/menus/lobby/extra_modes.h"
#include "game/stage/attacks/projectile.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/objects/box.h"
#include "game/stage/pickups/goal.h"
#include "game/stage/pickups/touchable.h"
#include "game/stage/rewards/lucky_wheel.h"
#include "game/stage/waves/fight_manager.h"
#include "game/stage/waves/wave.h"
#include "support/stage_test.h"

#include <map>
#include <set>

namespace {

constexpr int pirates_scene = 13;

class Pirates : public StageTest {
protected:
    /// Two top-level heroes, as the challenges expect them, at a level of the pirates' stage.
    void open_challenge(int level, GameData records = {}, bool settled = true) {
        choose(Area::Extra, level, 11);
        for (int slot : {0, 1}) {
            CharacterData& hero = *game().characterSlots[slot];
            hero.Class = slot == 0 ? int(characterClass::Knight) : int(characterClass::Archer);
            hero.healthLevel = 30;
            hero.skill1Level = 5;
            hero.skill2Level = 4;
            hero.skill3Level = 3;
        }
        // The parameter is a copy, so the caller's records stay unchanged; the story test passes
        // the same object to two openings.
        records.maxLevelProfileCountData = 3;
        // The whole record is replaced, so a flag set earlier is lost unless it comes in through
        // the parameter.
        game().gameData = records;
        // The starting state is stored first, so a clear flag that is false here and true after a
        // later quit and boot was written during the challenge.
        game().SaveAll();
        // Static, so a key queued by an earlier opening would still be there; after the reset,
        // "None" means that nothing was queued.
        MessageManager::MessageKey = "None";
        // The captain test passes false because it has to poll from the scene's first moments, or
        // it could miss the landing marker.
        if (settled)
            open(pirates_scene);
        else
            play(fmt::format("scene {}", pirates_scene));
    }

    static Ref<Enemy> boss() {
        for (const Ref<Enemy>& enemy : find_all<Enemy>())
            if (enemy->isBoss && enemy->active() && enemy->obscuredHealth > 0) return enemy;
        return {};
    }

    // A timeout is recorded with EXPECT, since ASSERT can't be used in a function that returns a
    // value. Callers then get an empty reference and must check it.
    Ref<Enemy> reach_boss() {
        Ref<Enemy> found;
        EXPECT_TRUE(driver().run_until(
            [&] {
                keep_alive();
                return bool(found = boss());
            },
            30));
        // Its first frame is the boss's own start.
        run(0.2f);
        return found;
    }

    static void keep_alive() {
        if (const Ref<Player> hero = StageManager::Member()) hero->health = hero->maxHealth;
    }

    /// Runs for a while with the heroes kept alive, asking a question every frame.
    void watch(float game_seconds, const std::function<void()>& look) {
        // Heal, look, then step: the state left by the last step isn't looked at. A watch of 20
        // makes about 400 looks, and something that comes and goes within one step can be missed.
        for (float time = 0; time < game_seconds; time += 0.05f) {
            keep_alive();
            look();
            run(0.05f);
        }
    }

    /// Fells the heroes in play, one after the other, until the game is over.
    void lose_everyone() {
        // The member is fetched anew at every poll, so the second hero is felled when he comes in.
        // The wait ends at the continue button or, once the continue is spent, at TrueGameOver.
        ASSERT_TRUE(driver().run_until(
            [] {
                if (const Ref<Player> hero = StageManager::Member(); hero && hero->active() && !hero->doomed()) {
                    hero->health = 1;
                    hero->TakeDamage(1 << 20);
                }
                return screens().ContinueButton->active() || stage().TrueGameOver;
            },
            60));
    }

    /// Fells the hero in play; the next one comes a moment later.
    void lose_hero() {
        // Fetched once, outside the lambda, so the hero who follows isn't touched, unlike in
        // lose_everyone. With no hero in play the wait ends at once.
        const Ref<Player> hero = StageManager::Member();
        ASSERT_TRUE(driver().run_until(
            [&] {
                if (hero && hero->active() && !hero->doomed()) {
                    hero->health = 1;
                    hero->TakeDamage(1 << 20);
                }
                return !hero || hero->doomed() || !hero->active();
            },
            20));
    }

    // Needs the stage's one continue to be unspent. A failed ASSERT returns from this helper
    // alone, and the calling test goes on to its next check.
    void die_and_continue() {
        lose_everyone();
        ASSERT_TRUE(screens().ContinueButton->active());
        play("wait 0.3\npad South\npad South");
        ASSERT_TRUE(driver().run_until([] { return StageManager::Member() && member().active(); }, 10));
    }

    /// Presses on through the story and walks the hero to the chest, until the clear screen.
    void press_until_clear() {
        for (int press = 0; press < 300 && !screens().acceptButton->active(); ++press) {
            keep_alive();
            for (const Ref<Touchable>& chest : find_all<Touchable>())
                if (chest->active() && StageManager::Member()) member().set_position(chest->position());
            play("key Space\nwait 0.4");
        }
    }

    static Ref<PirateKing> king() { return find_all<PirateKing>().front(); }
    static int live_named(std::string_view name) {
        int count = 0;
        for (const Ref<Object>& attack : find_tagged("EnemyAttack")) count += attack->name() == name;
        return count;
    }
};

TEST_F(Pirates, TheCaptainFallsOnTheHeroThenLeapsAndStampsThroughAContinueUntilHeDiesAndTheClearIsStored) {
    open_challenge(0, {}, false);
    // From the moment that he appears: the marker is set before his first frame.
    Ref<Object> marker;
    ASSERT_TRUE(driver().run_until(
        [&] {
            marker = find_object("LandingMark");
            return marker && marker->active();
        },
        30));
    const Ref<Enemy> captain = boss();
    ASSERT_TRUE(captain && captain->get<PirateCaptain>());
    // His landing test reaches 1.125 below his origin, so his feet must be nearer.
    const Ref<BoxCollider> body = captain->get<BoxCollider>();
    // Half the height less the offset is how far the feet are below the origin: a box 3 high
    // raised by 0.5 reaches 1.0 down. Feet lower than 1.125 would hold him up on the deck with the
    // landing test falling short of it.
    EXPECT_LE(body->size.y / 2 - body->offset.y, 1.1f);
    // His shock starts inside the deck, and must come through it.
    const List<Ref<Projectile>> halves = captain->get<PirateCaptain>()->StompBullet->get_in_children<Projectile>();
    EXPECT_EQ(halves.size(), 2);
    for (const Ref<Projectile>& half : halves) EXPECT_TRUE(half->penetrateWall);
    EXPECT_NEAR(marker->position().y, 0, 0.6f) << "on the deck below him";
    if (StageManager::Member()) {
        EXPECT_NEAR(marker->position().x, std::clamp(member().position().x, -41.f, 55.f), 1);
    }

    float highest = 0;
    int shocks = 0;
    bool was_grounded = false;
    // Used by all three watches, so shocks adds up across them. A shock counts when Right is seen
    // after a look without it: present, present, gone, present makes two. Left isn't asked for, so
    // the two halves don't count twice.
    const auto look = [&] {
        const vec3 at = captain->position();
        EXPECT_GE(at.x, PirateCaptain::left_bound - 0.01f);
        EXPECT_LE(at.x, PirateCaptain::right_bound + 0.01f);
        highest = std::max(highest, at.y);
        const bool grounded = live_named("Right") > 0;
        shocks += grounded && !was_grounded;
        was_grounded = grounded;
    };
    watch(20, look);
    EXPECT_FALSE(marker->active()) << "the marker goes at the first landing";
    EXPECT_GE(shocks, 2) << "one shock a landing";
    // Starts the height afresh, so that the drop of his entrance can't pass for a leap.
    highest = 0;
    watch(6, look);
    EXPECT_GT(highest, 15.f) << "he leaps high above the deck";

    die_and_continue();
    const int before = shocks;
    watch(15, look);
    EXPECT_GT(shocks, before) << "he goes on fighting after the continue";
    EXPECT_TRUE(captain->active());

    captain->TakeDamage(captain->obscuredHealth + 1);
    press_until_clear();
    EXPECT_TRUE(screens().acceptButton->active());
    EXPECT_TRUE(game().gameData.clearChallenge0);
    // The flag in memory proves nothing about storage; a new boot has to read it back.
    quit();
    boot();
    EXPECT_TRUE(game().gameData.clearChallenge0) << "stored at the clear";
}

// The first case is the one that calls the king: mode 0, the other two challenges clear and this
// one not yet. Each of the other three changes one of those conditions and must leave the key at
// None.
TEST_F(Pirates, TheCaptainsFirstClearCallsTheKingOnlyInStoryModeOnceTheSquidsAndTraitorsAreBeaten) {
    struct Case {
        int mode;
        bool others_cleared, already_cleared;
        const char* message;
    };
    const Case cases[] = {
        {0, true, false, "PirateKing"}, {1, true, false, "None"}, {0, false, false, "None"}, {0, true, true, "None"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode * 100 + c.others_cleared * 10 + c.already_cleared);
        GameData records;
        records.GameMode = c.mode;
        records.clearChallenge2 = records.clearChallenge3 = c.others_cleared;
        records.clearChallenge0 = c.already_cleared;
        open_challenge(0, records);
        find_all<PirateKingSelector>().front()->SaveFirstChallengeClear();
        EXPECT_EQ(MessageManager::MessageKey, c.message);
        EXPECT_TRUE(game().gameData.clearChallenge0);
    }
}

TEST_F(Pirates, TheSelectorGivesLevelOneTheKingAndEveryOtherLevelTheCaptain) {
    // Levels 0 and 3 lie on either side of 1, so the king must belong to level 1 itself, not to 1
    // and above.
    for (const int level : {0, 1, 3}) {
        SCOPED_TRACE(level);
        open_challenge(level);
        const Ref<Enemy> found = reach_boss();
        ASSERT_TRUE(found);
        EXPECT_EQ(bool(found->get<PirateKing>()), level == 1);
        EXPECT_EQ(find_object("Storm")->active(), level == 1);
        EXPECT_EQ(find_object("Drizzle")->active(), level != 1);
        const Ref<FightManager> fight = find_all<FightManager>().front();
        ASSERT_EQ(fight->Waves.size(), 1);
        EXPECT_EQ(fight->Waves[0]->name(), level == 1 ? "KingWave" : "CaptainWave");
    }
}

TEST_F(Pirates, TheKingChopsSpinsDozesAndDivesThenTurnsAngryAtHalfAndFightsOnThroughAContinue) {
    open_challenge(1);
    const Ref<Enemy> body = reach_boss();
    ASSERT_TRUE(body);
    const Ref<PirateKing> giant = king();
    EXPECT_EQ(screens().reviveBonusCoin, 350000);
    EXPECT_TRUE(stage().dontSpawnChestOnGameClear);
    EXPECT_GE(giant->LuckyWheel->Prizes.size(), giant->LuckyWheel->Slots.size());
    EXPECT_EQ(giant->LuckyWheel->Prizes.size(), giant->Reward.size());

    // The flags latch: an attack seen once stays seen for as long as the object is used. Bubbles
    // are kept by serial, so one that lives through many looks counts once.
    struct Seen {
        bool both_hands = false, one_hand = false, spin = false, doze = false, dive = false;
        std::set<std::uint64_t> bubbles;
    };
    const auto watch_attacks = [&](Seen& seen, float game_seconds) {
        float last_angle = giant->Head->local_angle();
        watch(game_seconds, [&] {
            const bool left = giant->LeftHands[0]->color.a > 0.9f, right = giant->RightHands[0]->color.a > 0.9f;
            seen.both_hands |= left && right;
            seen.one_hand |= left != right;
            // A turn of more than 1 between two looks is a spin: 10 to 10.4 is ignored, 10 to 14
            // counts.
            seen.spin |= std::abs(giant->Head->local_angle() - last_angle) > 1;
            last_angle = giant->Head->local_angle();
            seen.doze |= giant->Eyelid->local_scale().y > 0.1f;
            // The head's collider off and the water particle on mark a dive together; either one
            // alone isn't taken as proof.
            seen.dive |= !giant->headCollider->enabled() && giant->UnderWaterParticle->active();
            for (const Ref<Object>& attack : find_tagged("EnemyAttack"))
                if (attack->name() == "Bubble") seen.bubbles.insert(attack->serial());
        });
    };

    Seen calm;
    // This part ends early so that the crates can be checked after the intro's chop; the 75 that
    // follow go on filling the same object.
    watch_attacks(calm, 15);
    EXPECT_TRUE(calm.both_hands) << "the intro's chop";
    for (const Ref<Box>& crate : giant->Boxes) EXPECT_FALSE(crate && crate->active()) << "the first chop breaks crates";
    watch_attacks(calm, 75);
    EXPECT_TRUE(calm.spin);
    EXPECT_TRUE(calm.doze);
    EXPECT_TRUE(calm.dive);
    EXPECT_FALSE(calm.one_hand);
    EXPECT_FALSE(giant->Angry);
    // The count must be made of whole dives: 37 or 74 leave no remainder, while 50 would leave 13.
    EXPECT_EQ(calm.bubbles.size() % 37, 0u) << "37 bubbles a calm dive";

    body->obscuredHealth = body->health / 2;
    Seen angry;
    watch_attacks(angry, 60);
    EXPECT_TRUE(giant->Angry);
    EXPECT_NEAR(giant->AngryEyeBrow->local_scale().y, 0.075f, 0.001f);
    EXPECT_TRUE(angry.dive) << "the first angry long attack is the dive";
    EXPECT_GE(angry.bubbles.size(), 97u);
    EXPECT_TRUE(angry.one_hand || angry.spin);
    EXPECT_FALSE(angry.both_hands) << "the angry king chops one hand at a time";

    die_and_continue();
    EXPECT_FALSE(giant->Smile->active()) << "no grin while the fight goes on";
    Seen after;
    watch_attacks(after, 25);
    EXPECT_TRUE(after.one_hand || after.spin || after.dive || after.doze);
    EXPECT_TRUE(body->active());
}

TEST_F(Pirates, TheKingTurnsAngryAtHalfHisHealthAndNotAPointAbove) {
    open_challenge(1);
    const Ref<Enemy> body = reach_boss();
    ASSERT_TRUE(body);
    const Ref<PirateKing> giant = king();
    // Half of this odd maximum is 60000.5, so 60001 is the last calm value and 60000 the first
    // angry one. HalfHealth is asked directly, without waiting for him to act on it.
    body->health = 120001;
    for (const auto& [left, angry] : {std::pair{60001, false}, {60000, true}, {1, true}}) {
        body->obscuredHealth = left;
        EXPECT_EQ(giant->HalfHealth(), angry) << left;
    }
}

TEST_F(Pirates, TheKingsFirstClearPointsOnDownOnlyInStoryMode) {
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        GameData records;
        records.GameMode = mode;
        // Static, so the page set by the pass in mode 0 would still be there in mode 1.
        ExtraModes::PageNumber = 0;
        open_challenge(1, records);
        const Ref<Enemy> body = reach_boss();
        ASSERT_TRUE(body);
        body->TakeDamage(body->obscuredHealth + 1);
        // Half a second with no key pressed: the flag and the message have to be set by then,
        // without waiting for the story to be read.
        run(0.5f);
        EXPECT_TRUE(game().gameData.clearChallenge1);
        EXPECT_EQ(MessageManager::MessageKey, mode == 0 ? "Acrobats" : "None");
        EXPECT_EQ(ExtraModes::PageNumber, mode == 0 ? 1 : 0);
    }
}

TEST_F(Pirates, TheKingGrinsOnlyAtTheFinalGameOverAndOnlyOnce) {
    open_challenge(1);
    ASSERT_TRUE(reach_boss());
    const Ref<PirateKing> giant = king();
    const std::int64_t coins = game().gameData.coinData;
    die_and_continue();
    EXPECT_EQ(game().gameData.coinData - coins, 350000) << "the continue pays the king's bonus";
    EXPECT_FALSE(giant->Smile->active());
    EXPECT_FALSE(giant->GameOvered);

    lose_everyone();
    ASSERT_TRUE(driver().run_until([] { return stage().TrueGameOver; }, 30)) << "one continue only";
    EXPECT_TRUE(giant->Smile->active());
    // The game over has already brought the grin, so this second call must change nothing. If it
    // started another bob, the swing would no longer match the 0.25 of one.
    giant->GameOverEvent();
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 120; ++frame) {
        run(0.01f);
        lowest = std::min(lowest, giant->Head->local_position().y);
        highest = std::max(highest, giant->Head->local_position().y);
    }
    EXPECT_NEAR(highest - lowest, 0.25f, 0.03f) << "one bob, not two stacked";

    // The grin sits low on his face: he rises until it clears the hull, and stays up whatever his attack was.
    const auto lowest_y = [](const Ref<Object>& figure) {
        const Ref<Sprite> sprite = figure->get<Sprite>();
        // The sprite's corner is local; to_world puts it in the scene's coordinates, where the
        // grin and the hull can be compared.
        return figure->to_world(vec3(sprite->area().min, 0)).y;
    };
    const auto highest_y = [](const Ref<Object>& figure) {
        const Ref<Sprite> sprite = figure->get<Sprite>();
        return figure->to_world(vec3(sprite->area().max, 0)).y;
    };
    const float hull_top = highest_y(find_object("Hull"));
    // The second check, 3 later, catches a king who rises and then sinks again.
    for (int check = 0; check < 2; ++check) {
        run(3);
        EXPECT_GT(lowest_y(giant->Smile), hull_top - 1) << "at check " << check;
    }
}

TEST_F(Pirates, TheKingRisesWhereTheHeroWasLastSeenWhenNoHeroIsInPlay) {
    open_challenge(1);
    ASSERT_TRUE(driver().run_until([] { return find_object("King") && find_object("King")->active(); }, 20));
    const Ref<PirateKing> giant = king();
    // The hero is put back at -20 every 0.1, so that this is the place where he was last seen when
    // he falls.
    for (float time = 0; time < 4.5f; time += 0.1f) {
        member().set_position({-20, 1, 0});
        run(0.1f);
    }
    // The next hero takes a moment to come: the rise finds none.
    lose_hero();
    ASSERT_TRUE(driver().run_until([&] { return giant->chaseSpeed > 0; }, 20));
    EXPECT_NEAR(giant->Xpos, -20, 1.5f);
}

TEST_F(Pirates, BrokenCratesAreLeftAloneByLaterChops) {
    open_challenge(1);
    ASSERT_TRUE(reach_boss());
    const Ref<PirateKing> giant = king();
    // Taken while the crate is still there: after the chop its reference may be empty, and the
    // count of plays is read through this copy.
    const Sound thud = giant->Boxes[0]->enemyHit;
    // The intro's chop breaks them all.
    ASSERT_TRUE(driver().run_until([&] { return giant->LeftHands[0]->color.a > 0.9f; }, 20));
    ASSERT_TRUE(driver().run_until([&] { return giant->LeftHands[0]->color.a < 0.1f; }, 20));
    const int thuds = thud.times_played();
    bool chopped_again = false, raised = false;
    // A chop is both hands up and then no longer up. Without this proof the thud check would also
    // pass for a king who never chopped again.
    watch(90, [&] {
        const bool up = giant->LeftHands[0]->color.a > 0.9f && giant->RightHands[0]->color.a > 0.9f;
        chopped_again |= raised && !up;
        raised = up;
    });
    EXPECT_TRUE(chopped_again);
    EXPECT_EQ(thud.times_played(), thuds);
}

TEST_F(Pirates, TheStoryPlaysInFullOnTheFirstClearAndAsOneCryOnTheNextAndTheMessagesReachTheMessageScene) {
    GameData records;
    records.clearChallenge0 = records.clearChallenge2 = records.clearChallenge3 = true;
    open_challenge(1, records);
    Ref<Enemy> body = reach_boss();
    ASSERT_TRUE(body);
    body->TakeDamage(body->obscuredHealth + 1);
    const Ref<PirateKingCutScene> ending = find_all<PirateKingCutScene>().front();
    // Keyed by DialNumber: a line seen at several presses is overwritten and counts once, so the
    // size is the number of different lines told.
    std::map<int, std::string> told;
    for (int press = 0; press < 300 && !stage().Chest->active(); ++press) {
        keep_alive();
        if (ending->DialogueText->active()) told[ending->DialNumber] = ending->DialogueText->text;
        play("wait 0.5\nkey Space");
    }
    ASSERT_EQ(told.size(), size_t(PirateKingCutScene::story_lines));
    EXPECT_EQ(told[0], text::lines("Story/PirateKing")[0]);
    EXPECT_TRUE(game().gameData.clearChallenge1);
    EXPECT_TRUE(game().optionData.challenge1StoryShowed);
    EXPECT_EQ(MessageManager::MessageKey, "Acrobats");
    EXPECT_EQ(ExtraModes::PageNumber, 1);
    press_until_clear();
    ASSERT_TRUE(screens().acceptButton->active());
    // The wheel, and then home by way of the messages.
    play("key Enter\nwait 3\nclick Leave");
    EXPECT_TRUE(driver().run_until([] { return scenes::current() == MessageManager::scene; }, 20));
    // The acrobats, and the dog-dragon after them.
    play("until text \"Bottom of the Kelmo\" 10");
    bool dragon = false;
    for (int press = 0; press < 10 && !dragon; ++press) {
        play("wait 2\nkey Space");
        dragon = scenes::current() == MessageManager::scene && MessageManager::MessageKey == "KerberosDragon";
    }
    EXPECT_TRUE(dragon);
    quit();
    boot();
    EXPECT_TRUE(game().gameData.clearChallenge1) << "stored by the clear screen's save";
    EXPECT_TRUE(game().optionData.challenge1StoryShowed);

    open_challenge(1, records);
    // Set after the opening, which has just replaced gameData with records, where this flag is
    // still false.
    game().gameData.clearChallenge1 = true;
    game().optionData.challenge1StoryShowed = true;
    body = reach_boss();
    ASSERT_TRUE(body);
    body->TakeDamage(body->obscuredHealth + 1);
    const Ref<PirateKingCutScene> replay = find_all<PirateKingCutScene>().front();
    // A line enters the set when its text leaves the screen. shown holds the latest text, and
    // exchange hands it over and empties it, so a pause before the next line adds nothing more.
    std::set<std::string> lines;
    std::string shown;
    for (int press = 0; press < 100 && !stage().Chest->active(); ++press) {
        if (replay->DialogueText->active())
            shown = replay->DialogueText->text;
        else if (!shown.empty())
            lines.insert(std::exchange(shown, ""));
        play("wait 0.5\nkey Space");
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines.begin()->find("!!!"), std::string::npos);
    EXPECT_EQ(lines.begin()->find('.'), std::string::npos);
    EXPECT_EQ(MessageManager::MessageKey, "None") << "a second clear queues nothing";
}

TEST_F(Pirates, TheEndSceneWaitsForTheNextHeroWhenTheKingFallsWithTheHero) {
    open_challenge(1);
    const Ref<Enemy> body = reach_boss();
    ASSERT_TRUE(body);
    // The hero goes first, so that the king falls before the next one has come in.
    lose_hero();
    body->TakeDamage(body->obscuredHealth + 1);
    for (int press = 0; press < 200 && !stage().Chest->active(); ++press) play("wait 0.5\nkey Space");
    EXPECT_TRUE(stage().Chest->active());
    EXPECT_TRUE(StageManager::Member() && !member().stop) << "the next hero is given back control";
}

} // namespace
