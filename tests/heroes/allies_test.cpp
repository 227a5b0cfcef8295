/*
 * Puts allies through their paces on the skill range: some are cloned from short inline templates
 * beside the hero, others are called up by firing a skill or by an enemy bullet. Results are read
 * from the target's lost health, from the member's and the ally's own state, and from the count of
 * loose objects, which must return to what it was before. Profiles, medals and rings are set
 * before the stage is entered, and allies are summoned after it, because they are placed by the
 * member's position.
 */
#include "heroes/skill_range.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/core/records/ring_data.h"
#include "game/stage/allies/dog_dragon.h"
#include "game/stage/allies/friend.h"
#include "game/stage/allies/lasthale.h"
#include "game/stage/allies/puppy.h"
#include "game/stage/allies/squid.h"
#include "game/stage/attacks/hits.h"
#include "game/stage/attacks/projectile.h"

namespace {

using enum characterClass;

class Allies : public SkillRange {
protected:
    // Slots 0 and 1 are the pair that enter() selects, so both must be filled; a test may replace
    // either profile before it enters.
    Allies() {
        give_profile(0, Knight);
        give_profile(1, Archer);
    }

    template <class T = Object> static Ref<T> summon(const std::string& yaml, float x = 0) {
        return clone(content::parse_template(yaml), member().position() + vec3(x, 2, 0), 0)->get<T>();
    }

    // The slot must already hold a profile, as it is dereferenced here.
    void wear(int slot, int place, const char* grade, const char* icon) {
        game().characterSlots[slot]->equippedRings[place] =
            content::parse_template(
                fmt::format("{{RingData: {{Grade: {}, Icon: .}}, Sprite: {{image: {}}}}}", grade, icon))
                ->get<RingData>();
    }

    void enter_with_ultimate() {
        game().gameData.lastHale = 2;
        enter_last_episode();
    }
};

TEST_F(Allies, AWallShowsItsWoundsIsMendedUpToFullAndFallsToItsLastBlow) {
    enter();
    const auto wall = summon<Friend>("{from: allies/wall, with: {count: 10}}", 3);
    driver().run_frames();
    wall->TakeDamage(3);
    driver().run_frames();
    // Three of ten health are gone, so the bar keeps 7 / 10 of its full width.
    EXPECT_FLOAT_EQ(wall->HealthBar->local_scale().x, 0.7f * wall->barSize);

    summon<Collider>("{from: allies/healing_zone}");
    driver().run_seconds(1);
    // The wound was only 3 deep, so exactly 10 also shows that a whole second of mending stops at
    // full.
    EXPECT_EQ(wall->health, 10);

    wall->TakeDamage(10);
    driver().run_frames();
    EXPECT_FALSE(wall);
}

TEST_F(Allies, ContactDamageTakesTheMembersPowerUnlessItIsFixedOrThereIsNoMember) {
    enter();
    member().powerBonus = 1.25f;
    const auto scaled = summon<Friend>("{from: allies/wall, with: {power: 10}}");
    const auto fixed = summon<Friend>("{from: allies/wall, with: {power: 10}, Friend: {fixedDamage: true}}");
    driver().run_frames();
    // 10 * 1.25 is 12.5, and the whole number expected is 12, not 13.
    EXPECT_EQ(scaled->collisonDamage, 12);
    EXPECT_EQ(fixed->collisonDamage, 10);

    const auto orphan = summon<Friend>("{from: allies/wall, with: {power: 10}}");
    // The wall is summoned first, since summon() needs the member for its place, and loses the
    // member before its first frame.
    stage().currentPlayer = nullptr;
    driver().run_frames();
    EXPECT_EQ(orphan->collisonDamage, 10);
}

TEST_F(Allies, APuppyRestsUntilAnEnemyComesAndThenOnlyTheNearerHeadShoots) {
    enter();
    target().set_x(100);
    const auto puppy = summon<Puppy>("{from: allies/puppy}");
    driver().run_seconds(1);
    EXPECT_NEAR(puppy->HeadL->angle(), 25, 1);
    EXPECT_FALSE(find_first<Projectile>());

    target().set_x(-12);
    driver().run_seconds(2);
    // 335 is 25 degrees below zero, the mirror of the left head's resting angle: with the target
    // on the left, this head still rests while the other does the damage.
    EXPECT_NEAR(puppy->HeadR->angle(), 335, 1);
    EXPECT_GT(damage_dealt(), 5);
}

TEST_F(Allies, ASquidWithNothingToChaseTurnsBackUntilAnEnemyComesInRange) {
    enter();
    target().set_x(100);
    const auto squid = summon<Squid>("{from: allies/squid, Lifetime: ~}");
    driver().run_seconds(3);
    EXPECT_LT(glm::distance(squid->position(), member().position()), 6);

    // The same squid must turn from following the member to attacking, without being summoned
    // anew.
    target().set_x(12);
    driver().run_seconds(2);
    EXPECT_GT(damage_dealt(), 0);
}

TEST_F(Allies, TheMedalsDragonFliesUprightEitherWayAndIsStrongerWithSynergyAndInTheLastEpisode) {
    game().gameData.demonRaceMedal = 2;
    // Fires at a signed distance, negative for the left, and returns the dragon's power so that
    // runs can be compared.
    const auto sweep = [&](float distance) {
        const std::size_t before = objects();
        fire(Skill::special, distance);
        driver().run_seconds(0.5f);
        EXPECT_FLOAT_EQ(find_first<DogDragon>()->ActualDragon->local_scale().y, distance > 0 ? 7 : -7);
        // Read while the dragon is still there; after the next three seconds the object count must
        // be back to `before`.
        const int power = find_first<Friend>()->collisonDamage;
        driver().run_seconds(3);
        EXPECT_GE(damage_dealt(), power * 4);
        EXPECT_EQ(objects(), before);
        return power;
    };
    enter();
    const int weak = sweep(15);
    EXPECT_EQ(sweep(-15), weak);

    enter_last_episode();
    EXPECT_EQ(sweep(15), weak * 15);

    game().gameData.newGameSynergy = 1;
    give_profile(0, Summoner);
    enter();
    EXPECT_GT(sweep(15), weak);
}

TEST_F(Allies, TheNecklaceReleasesAnAuraThatHealsTooWithSynergy) {
    game().gameData.jewelTearNecklace = 1;
    give_profile(0, Healer);
    // Without synergy the aura may only shield; the comparison of two truths below fails both if
    // it heals then and if it does not heal with synergy.
    for (const int synergy : {0, 1}) {
        game().gameData.newGameSynergy = synergy;
        enter();
        const std::size_t before = objects();
        member().health = 100;
        shoot_at_hero();
        EXPECT_TRUE(driver().run_until([] { return stage().isSkillShielded; }, 3));
        driver().run_seconds(5);
        EXPECT_EQ(member().health > 100, synergy == 1);
        EXPECT_EQ(objects(), before);
    }
}

TEST_F(Allies, EveryWearerOfALegendaryRingStrikesInTheUltimate) {
    give_profile(3, Wizard);
    // Slot 0 has no legendary ring and must not strike. Slot 3 wears two but dashes once, with the
    // ring at place 2 on show, and it strikes although only slots 0 and 1 were selected to play.
    wear(0, 0, "Unique", "skills/icons/orb");
    wear(1, 0, "Legendary", "skills/icons/axe");
    wear(3, 0, "Legendary", "skills/icons/axe");
    wear(3, 2, "Legendary", "skills/icons/sword");
    enter_with_ultimate();
    const std::size_t before = objects();

    fire(Skill::ultimate, 12);
    const auto dashes = find_all<Singlehale>();
    ASSERT_EQ(dashes.size(), 2);
    EXPECT_FLOAT_EQ(dashes[1]->angle(), 120);
    EXPECT_EQ(dashes[1]->Weapon->image, game().characterSlots[3]->equippedRings[2]->Icon->image);
    driver().run_seconds(4);
    // The invincibility must span the strikes: still there after four seconds, gone a second
    // later.
    EXPECT_TRUE(stage().isFinalSkillInvincible);
    driver().run_seconds(1);
    EXPECT_FALSE(stage().isFinalSkillInvincible);
    EXPECT_EQ(objects(), before);
    const int full = damage_dealt();
    EXPECT_GT(full, 0);

    Lasthale::HalfDamage = true;
    fire(Skill::ultimate, 12);
    driver().run_seconds(5);
    // fire() heals the target first, so this total starts from nothing. With the flag set, 8000
    // damage would become 1000.
    EXPECT_EQ(damage_dealt(), full / 8);
}

TEST_F(Allies, AnUltimateOutlastsABookButIfItIsCutShortLeavesThePartyMortal) {
    enter_with_ultimate();
    fire(Skill::ultimate, 12);
    remove_party_attacks();
    driver().run_frames();
    ASSERT_TRUE(find_first<Lasthale>()) << "a book that is opened clears away only what the party threw";
    EXPECT_TRUE(stage().isFinalSkillInvincible);
    // Ending the ultimate by force must also end the invincibility, or the party could not be hurt
    // for the rest of the stage.
    find_first<Lasthale>()->destroy();
    driver().run_frames();
    EXPECT_FALSE(stage().isFinalSkillInvincible);
}

} // namespace
