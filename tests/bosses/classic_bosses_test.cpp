#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/bosses/armor/poseidon_armor_boss.h"
#include "game/bosses/mirage/mirage_boss.h"
#include "game/core/events/tween_event.h"
#include "game/core/message/message_manager.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/enemies/shooter.h"
#include "game/stage/pickups/goal.h"
#include "support/stage_test.h"
#include "support/world_test.h"

#include <set>

namespace {

class ClassicBosses : public StageTest {
protected:
    struct Level {
        int number, scene;
        /// Queued on the first clear; none where the level has no end scene.
        const char* message;
        /// Whether the first clear goes through a fake chest and a scene of its own.
        bool scene_first;
    };
    static constexpr Level levels[] = {
        {1, 3, "Classic1", false}, {2, 4, "Classic2", true}, {3, 5, "Classic3", false}, {4, 6, "Classic4", true},
        {6, 8, "", false},         {8, 10, "", false},       {9, 11, "", false},        {10, 12, "Classic5", true},
    };

    static const Level& level_number(int number) {
        return *std::find_if(std::begin(levels), std::end(levels),
                             [&](const Level& level) { return level.number == number; });
    }

    void open_level(const Level& level) {
        choose(Area::Classic, level.number, level.number);
        for (int slot : {0, 1}) game().characterSlots[slot]->healthLevel = 30;
        game().SaveAll();
        MessageManager::MessageKey.clear();
        open(level.scene);
    }

    static Ref<Enemy> boss() {
        for (const Ref<Enemy>& enemy : find_all<Enemy>())
            if (enemy->isBoss && enemy->active() && enemy->obscuredHealth > 0) return enemy;
        return {};
    }

    /// Beats the waves before the boss, and waits for the boss to show.
    Ref<Enemy> reach_boss() {
        Ref<Enemy> found;
        EXPECT_TRUE(driver().run_until(
            [&] {
                for (const Ref<Enemy>& enemy : find_all<Enemy>())
                    if (!enemy->isBoss && enemy->active() && enemy->obscuredHealth > 0) enemy->TakeDamage(1 << 24);
                keep_alive();
                found = boss();
                return bool(found);
            },
            240));
        return found;
    }

    static void keep_alive() {
        if (const Ref<Player> hero = StageManager::Member()) hero->health = hero->maxHealth;
    }

    /// Lets the boss fight at a share of its health for a while, and tells whether it attacked meanwhile: fired from
    /// one of its muzzles, or armed a part of its own. What was out before, the arena's standing hazards and whatever
    /// else is fired do not count.
    bool fights_at(const Ref<Enemy>& enemy, float share, float game_seconds) {
        enemy->obscuredHealth = std::max(1, int(share * float(enemy->health)));
        std::set<std::uint64_t> armed = armed_attacks();
        bool attacked = false;
        for (const double end = timing::now() + game_seconds; timing::now() < end;) {
            driver().run_frames();
            keep_alive();
            if (attacked) continue;
            std::set<std::uint64_t> now;
            for (const Ref<Object>& attack : find_tagged("EnemyAttack")) {
                if (!armed_now(*attack)) continue;
                now.insert(attack->serial());
                attacked |= !armed.contains(attack->serial()) && made_by(*enemy, *attack);
            }
            armed = std::move(now);
        }
        return attacked;
    }

    /// Out, and switched on to hurt.
    static bool armed_now(const Object& attack) {
        const Ref<Collider> collider = attack.get<Collider>();
        return !collider || collider->enabled();
    }

    /// Enemy attacks that are out and can hurt.
    static std::set<std::uint64_t> armed_attacks() {
        std::set<std::uint64_t> armed;
        for (const Ref<Object>& attack : find_tagged("EnemyAttack"))
            if (armed_now(*attack)) armed.insert(attack->serial());
        return armed;
    }

    /// Whether an attack that has just come out is a part of the boss, or a shot that leaves one of its muzzles.
    static bool made_by(const Enemy& boss, const Object& attack) {
        if (attack.is_within(boss)) return true;
        for (const Ref<Shooter>& shooter : boss.get_in_children<Shooter>())
            for (const Ref<Object>& muzzle : shooter->startPos)
                if (glm::distance(vec2(muzzle->position()), vec2(attack.position())) < 2) return true;
        return false;
    }

    /// Stops the boss where it stands: nothing of its own moves on, fires or swings, and what it has out stays.
    static void silence(const Enemy& boss) {
        for (Component* part : boss.find_in_children(type_of<Component>())) part->stop_routines();
        for (const Ref<Shooter>& shooter : boss.get_in_children<Shooter>()) shooter->allowShoot = false;
        for (const Ref<Animator>& clips : boss.get_in_children<Animator>()) clips->set_enabled(false);
    }

    void die_and_continue() {
        member().health = 1;
        member().TakeDamage(1 << 20);
        ASSERT_TRUE(driver().run_until([] { return screens().ContinueButton->active(); }, 30));
        play("wait 0.3\npad South\npad South");
        ASSERT_TRUE(driver().run_until([] { return StageManager::Member() && member().active(); }, 10));
    }

    /// Presses on through any story until the clear screen.
    void press_until_clear() {
        for (int press = 0; press < 300 && !screens().acceptButton->active(); ++press) {
            keep_alive();
            for (const Ref<Touchable>& chest : find_all<Touchable>())
                if (chest->active() && StageManager::Member()) member().set_position(chest->position());
            play("key Space\nwait 0.4");
        }
    }
};

TEST_F(ClassicBosses, EachBossFightsThroughItsPhasesSurvivesAContinueDiesAndPays) {
    for (const Level& level : levels) {
        SCOPED_TRACE(level.number);
        open_level(level);
        const Ref<Enemy> enemy = reach_boss();
        ASSERT_TRUE(enemy);
        std::set<characterClass> forms;
        for (const float share : {0.95f, 0.7f, 0.45f, 0.3f, 0.15f}) {
            EXPECT_TRUE(fights_at(enemy, share, share > 0.9f ? 24 : 14)) << "quiet at " << share;
            if (const Ref<MirageBoss> mirage = enemy->get<MirageBoss>()) forms.insert(mirage->currentType);
            if (share == 0.45f) die_and_continue();
            EXPECT_TRUE(enemy->active()) << "gone at " << share;
        }
        if (const Ref<PoseidonArmorBoss> armour = enemy->get<PoseidonArmorBoss>()) {
            EXPECT_EQ(armour->Phase(), 3);
        }
        if (enemy->get<MirageBoss>()) {
            EXPECT_GE(forms.size(), 2u);
        }

        enemy->TakeDamage(enemy->obscuredHealth + 1);
        press_until_clear();
        EXPECT_TRUE(screens().acceptButton->active());
        EXPECT_EQ(MessageManager::MessageKey, level.message);
        play("key Enter\nwait 1");
        boot();
        EXPECT_GT(game().gameData.coinData, 0);
    }
}

TEST_F(ClassicBosses, ABossThatStopsAttackingIsToldFromTheStandingHazardsOfItsArena) {
    // Burrs stand in the corners of level 2 and wheel round the cave of level 8; once out, the giant's shields circle
    // it for good.
    for (const int number : {2, 8, 10}) {
        SCOPED_TRACE(number);
        open_level(level_number(number));
        const Ref<Enemy> enemy = reach_boss();
        ASSERT_TRUE(enemy);
        EXPECT_TRUE(fights_at(enemy, 0.7f, 14));
        silence(*enemy);
        EXPECT_FALSE(fights_at(enemy, 0.7f, 14));
        EXPECT_FALSE(armed_attacks().empty()) << "nothing stands in the arena";
    }
}

TEST_F(ClassicBosses, ALaterClearSkipsTheStoryAndSpawnsTheStageChest) {
    for (const Level& level : levels) {
        if (!*level.message) continue;
        SCOPED_TRACE(level.number);
        OptionData& told = game().optionData;
        told.ClassicCutscene1Showed = told.ClassicCutscene2Showed = told.ClassicCutscene3Showed = true;
        told.ClassicCutscene4Showed = told.ClassicCutscene5Showed = true;
        open_level(level);
        const Ref<Enemy> enemy = reach_boss();
        ASSERT_TRUE(enemy);
        enemy->TakeDamage(enemy->obscuredHealth + 1);
        ASSERT_TRUE(driver().run_until([] { return stage().Chest->active(); }, 20));
        for (const Ref<EventGoal>& fake : find_all<EventGoal>()) EXPECT_FALSE(fake->active());
        // The last level's first hero is at the top now, in the first cycle: that is worth a message.
        EXPECT_EQ(MessageManager::MessageKey, level.number == 10 ? "Reward" : "");
    }
}

TEST_F(ClassicBosses, TheMirageDriftsThroughTheLedgesButStaysInsideTheWalls) {
    open_level(level_number(9));
    const Ref<Enemy> enemy = reach_boss();
    ASSERT_TRUE(enemy);
    enemy->obscuredHealth = enemy->health / 5;
    // The hero waits in the left corner beside the left ledge, so that the chase leads through it and into the wall.
    float leftmost = 0;
    bool crossed_ledge = false;
    for (float time = 0; time < 30; time += 0.25f) {
        member().set_position({-37, 18, 0});
        keep_alive();
        run(0.25f);
        const vec3 at = enemy->position();
        leftmost = std::min(leftmost, at.x);
        crossed_ledge |= at.x > -25 && at.x < -17 && std::abs(at.y - 17) < 2.5f;
    }
    EXPECT_TRUE(crossed_ledge);
    EXPECT_LT(leftmost, -31.f) << "it never came close";
    EXPECT_GT(leftmost, -35.5f) << "it sank into the wall";
}

TEST_F(ClassicBosses, TheGiantsShieldsStopTheHerosShotsAndNoBladeCutsThem) {
    open_level(level_number(10));
    const Ref<Enemy> enemy = reach_boss();
    ASSERT_TRUE(enemy);
    enemy->obscuredHealth = enemy->health * 7 / 10;
    List<Ref<Object>> shields;
    ASSERT_TRUE(driver().run_until(
        [&] {
            keep_alive();
            shields.clear();
            for (const Ref<Object>& attack : find_tagged("EnemyAttack"))
                if (attack->active() && attack->name() == "Shield") shields.push_back(attack);
            return shields.size() == 2;
        },
        40));
    const int health = enemy->obscuredHealth;
    const auto shot_at = [](vec3 at) {
        return spawn(fmt::format("{{from: bullets/orb, with: {{power: 10, speed: 0}}, at: [{}, {}], tag: PlayerAttack, "
                                 "CircleCollider: {{layer: PlayerAttack}}, Projectile: {{isPlayerProjectile: true}}}}",
                                 at.x, at.y));
    };
    const Ref<Object> stopped = shot_at(shields[0]->position()),
                      elsewhere = shot_at(enemy->position() + vec3(0, 30, 0));
    const Ref<Object> blade = spawn(fmt::format(
        "{{at: [{}, {}], CircleCollider: {{radius: 2, trigger: true, layer: PlayerAttack}}, tag: PlayerAttack, "
        "Melee: {{isPlayerMelee: true, extraPower: 10, canDeleteBulletForced: true}}}}",
        shields[1]->position().x, shields[1]->position().y));
    run(0.2f);
    EXPECT_FALSE(stopped);
    EXPECT_TRUE(elsewhere);
    EXPECT_EQ(enemy->obscuredHealth, health);
    for (const Ref<Object>& shield : shields) EXPECT_TRUE(shield && shield->active());
    blade->destroy();
}

TEST(ArmourSelector, KnightsAndArchersFaceTheHardCopyOnlyOnceAwakened) {
    GameData plain, awakened;
    awakened.awakenedKnightData = awakened.awakenedArcherData = true;
    for (const characterClass Class : {characterClass::Knight, characterClass::Archer}) {
        EXPECT_FALSE(PoseidonArmorSelector::FacesHardCopy(Class, plain));
        EXPECT_TRUE(PoseidonArmorSelector::FacesHardCopy(Class, awakened));
    }
    EXPECT_TRUE(PoseidonArmorSelector::FacesHardCopy(characterClass::Wizard, plain));
}

using MirageHammer = WorldTest;

/// The warrior's shards fly at the end of the hammer's third step, which must be its fall.
TEST_F(MirageHammer, ItsShardsFlyAsItLands) {
    const MirageBoss& mirage = *content::template_named<MirageBoss>("bosses/mirage");
    ASSERT_FALSE(mirage.WarriorAttack1Tweens.empty());
    const TweenEvent& hammer = *mirage.WarriorAttack1Tweens[0];
    ASSERT_GE(hammer.Tweens.size(), 3);
    EXPECT_LT(hammer.Tweens[2].y, 0) << "the third step is the fall";
    EXPECT_GT(hammer.Tweens[0].y, 0) << "and the first the rise";
    EXPECT_FLOAT_EQ(hammer.time_through(3), 2.25f);
}

TEST(MirageChase, PushesHarderAsItWeakensUpToALimit) {
    EXPECT_FLOAT_EQ(MirageBoss::ChaseFactor(1), 0.25f);
    EXPECT_FLOAT_EQ(MirageBoss::ChaseFactor(0.5f), 1.25f);
    EXPECT_FLOAT_EQ(MirageBoss::ChaseFactor(0.375f), 1.5f);
    EXPECT_FLOAT_EQ(MirageBoss::ChaseFactor(0.1f), 1.5f);
}

} // namespace

TEST_F(ClassicBosses, TheArmoursHandsAndEyesTurnTheirVolleysOnTheHero) {
    // The giant of the descent and its copy at the lake share one body; its muzzles fan out from the aim.
    for (const auto& [area, number, scene] : {std::tuple{Area::Classic, 10, 12}, std::tuple{Area::Extra, 6, 18}}) {
        SCOPED_TRACE(scene);
        choose(area, number, 11);
        open(scene);
        const Ref<Enemy> enemy = reach_boss();
        ASSERT_TRUE(enemy);
        const Ref<PoseidonArmorBoss> armour = enemy->get<PoseidonArmorBoss>();
        ASSERT_TRUE(armour);
        for (const float x : {-8.0f, 0.0f, 8.0f}) {
            SCOPED_TRACE(x);
            member().set_position({x, member().position().y});
            run(1.5f);
            for (const Ref<Shooter>& gun : {armour->leftHandShooter, armour->rightHandShooter, armour->eyeShooter}) {
                const Ref<Object>& middle = gun->startPos[gun->startPos.size() / 2];
                const float towards = angle_of(vec2(member().position() - middle->position()));
                EXPECT_LT(std::abs(angle_between(middle->angle() + 90, towards)), 25) << gun->object().name();
            }
        }
    }
}
