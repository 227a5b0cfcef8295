/*
 * Fires every class's three skills at the range's target, in each form and at first and top level,
 * and compares the damage per second between forms and classes. The table of heroes says what each
 * skill must do and from how far; try_out() prepares progress and profiles, enters the stage and
 * hands each skill to check(). A last test reads the templates alone, without entering a stage,
 * for pictures, prices and level counts.
 */
#include "heroes/skill_range.h"

#include "engine/render/sprite.h"
#include "game/core/services/profile_picture_manager.h"

#include <array>
#include <iostream>
#include <set>

namespace {

using enum characterClass;

// check() derives all its expectations from this one value, including what must not happen: a
// healing skill may not damage the target, and a damaging one may not change the hero's health.
enum class Does { Damage, Heal, BlockBullets, Shield };
using enum Does;

struct Use {
    Does does;
    /// To the middle of the target.
    float distance;
};

struct Hero {
    const char* name;
    characterClass Class;
    std::array<Use, 3> skills;
};

// Distances run to the target's middle. Its radius is 3, so the Knight's first skill at 7 has 4
// units to cross to its edge.
const Hero heroes[] = {
    {"Knight", Knight, {{{Damage, 7}, {Damage, 9}, {Damage, 6}}}},
    {"Archer", Archer, {{{Damage, 14}, {Damage, 9}, {Damage, 13}}}},
    {"Warrior", Warrior, {{{Damage, 8}, {Damage, 12}, {Damage, 7}}}},
    {"Wizard", Wizard, {{{Damage, 16}, {Damage, 13}, {Damage, 13}}}},
    {"Magician", Magician, {{{Damage, 14}, {Damage, 9}, {Damage, 14}}}},
    {"Healer", Healer, {{{Damage, 14}, {Heal, 20}, {Heal, 20}}}},
    {"Paladin", Paladin, {{{Damage, 11}, {Damage, 16}, {Damage, 11}}}},
    {"Guardian", Guardian, {{{Damage, 7}, {BlockBullets, 20}, {Shield, 6}}}},
    {"Summoner", Summoner, {{{Damage, 13}, {Damage, 14}, {Damage, 14}}}},
};

// Improved comes from progress flags, Final from entering the last episode.
enum class Form { Base, Improved, Final };

class Skills : public SkillRange {
protected:
    /// Fires each skill once, checks what it does, and returns the damage per second of each.
    std::array<float, 3> try_out(const Hero& row, Form form, bool top) {
        GameData& progress = game().gameData;
        // All six flags are written on each call, so a Base run after an Improved one does not
        // inherit its form. AdjustClasses() follows them, before the templates are read and the
        // stage is entered.
        progress.awakenedKnightData = progress.awakenedArcherData = progress.powerUpMagician = progress.powerUpHealer =
            progress.powerUpGuardian = progress.powerUpSummoner = form == Form::Improved;
        game().AdjustClasses();

        const Player& levels = *game().playerTemplates[int(row.Class)];
        CharacterData& profile = give_profile(0, row.Class);
        // A template holds one entry per level, so the length of its list is the top level.
        profile.skill1Level = top ? levels.skill1.size() : 1;
        profile.skill2Level = top ? levels.skill2.size() : 1;
        profile.skill3Level = top ? levels.skill3.size() : 1;
        // enter() always selects slots 0 and 1, so the second needs a profile too.
        give_profile(1, Knight);
        form == Form::Final ? enter_last_episode() : enter();

        std::array<float, 3> per_second{};
        for (int skill = 0; skill < 3; ++skill) {
            SCOPED_TRACE(fmt::format("{}, form {}, skill {}, top level: {}", row.name, int(form), skill + 1, top));
            // In the last episode the health under test is the stage's shared one. It goes by
            // reference, because check() both lowers it and reads it back.
            check(skill, row.skills[skill], form == Form::Final ? stage().sharedHealth : member().health);
            // 300 damage with a cooldown of 6 seconds counts as 50. A skill that only heals or
            // blocks counts as 0.
            per_second[skill] = float(damage_dealt()) / member().spawnedSkills[skill]->initCoolTime;
        }
        return per_second;
    }

private:
    // Seconds to wait after the first one, so that even the slowest skill has ended before
    // leftovers are counted.
    static constexpr float longest_skill = 13;

    void check(int skill, Use use, int& health) {
        const std::size_t before = objects();
        // Lowered to 100 to leave room for healing; the same number then shows whether a bullet
        // got through a block or shield.
        const int wounded = health = 100;
        fire(skill, use.distance);
        if (use.does == BlockBullets || use.does == Shield) shoot_at_hero();
        driver().run_seconds(1);
        // Looked at one second in, while a shield is up; by the end of the wait it must be gone.
        EXPECT_EQ(stage().isSkillShielded, use.does == Shield);
        driver().run_seconds(longest_skill);

        if (use.does == Heal)
            EXPECT_GT(health, wounded + 100);
        else
            EXPECT_EQ(health, wounded);
        // A shield is expected to damage the target as well, which is why it is tried from close
        // by; blocking bullets is not.
        EXPECT_EQ(damage_dealt() > 0, use.does == Damage || use.does == Shield);
        EXPECT_FALSE(stage().isSkillShielded);
        EXPECT_EQ(objects(), before) << "the last is " << world::roots().back()->name();
    }
};

float sum(const std::array<float, 3>& skills) {
    return skills[0] + skills[1] + skills[2];
}

TEST_F(Skills, EachDoesWhatItSaysLeavesNothingBehindAndKeepsItsClassInBalance) {
    for (const bool top : {false, true}) {
        List<float> attackers;
        for (const Hero& row : heroes) {
            const auto base = try_out(row, Form::Base, top);
            auto best = base;
            // These three have no flag among those try_out() sets, so their base form stays the
            // best one before the last episode.
            if (row.Class != Warrior && row.Class != Wizard && row.Class != Paladin) {
                best = try_out(row, Form::Improved, top);
                EXPECT_GT(sum(best), sum(base) * 1.3f) << row.name;
            }
            // The last episode's form may fall a little short: against a best of 200 it needs more
            // than 170.
            EXPECT_GT(sum(try_out(row, Form::Final, top)), sum(best) * 0.85f) << row.name;

            // Support classes stay out of the balance check, but their first skill must still pass
            // the minimum below.
            if (!is_support(row.Class)) attackers.push_back(sum(base));
            EXPECT_GE(base[0], top ? 150 : 17) << row.name << " must be able to win with its first skill";
            std::cout << fmt::format("{:9}{:7}{:5.0f}{:5.0f}{:5.0f}   best form{:5.0f}{:5.0f}{:5.0f}\n", row.name,
                                     top ? "top" : "first", base[0], base[1], base[2], best[0], best[1], best[2]);
        }
        const auto [weakest, strongest] = std::ranges::minmax(attackers);
        EXPECT_LT(strongest, weakest * 2);
    }
}

TEST_F(Skills, EveryFormIsDrawnAndHasAnIconAndAPriceForEachLevelAndAsManyLevelsAsItsClass) {
    const List<Template<Player>> improved = {game().awakenedKnight, game().awakenedArcher,  game().powerUpMagician,
                                             game().powerUpHealer,  game().powerUpGuardian, game().powerUpSummoner};
    List<Template<Player>> forms = game().finalPlayerTemplates;
    forms.insert(forms.end(), game().playerTemplates.begin(), game().playerTemplates.end());
    forms.insert(forms.end(), improved.begin(), improved.end());
    forms.insert(forms.end(), {game().tutorialKnight, game().tutorialArcher});
    // Six improved and two tutorial forms leave 18 for the final and the ordinary lists together.
    EXPECT_EQ(forms.size(), 26);
    for (const Template<Player>& form : forms) {
        SCOPED_TRACE(form->name());
        const Player& base = *game().playerTemplates[int(form->Class)];
        const auto levels = std::tuple(form->skill1.size(), form->skill2.size(), form->skill3.size());
        // Prices are kept with the base class, so a form with more or fewer levels than prices
        // would break the match between the two.
        EXPECT_EQ(levels, std::tuple(base.skill1Price.size(), base.skill2Price.size(), base.skill3Price.size()));
        ASSERT_FALSE(form->sr.empty());
        EXPECT_TRUE(form->sr[0]->image) << "its figure";
        EXPECT_FALSE(form->Ranks.empty()) << "its badges";
        EXPECT_FALSE(form->ps.empty()) << "its trail";
        for (const auto& list : {form->skill1, form->skill2, form->skill3})
            for (const Template<Skill>& level : list) {
                EXPECT_TRUE(level->skillIcon);
                if (is_support(form->Class)) {
                    EXPECT_EQ(level->coolTime, 0) << "rings must not shorten it";
                }
            }
    }
    for (const Template<Player>& form : improved)
        EXPECT_NE(form->sr[0]->image, game().playerTemplates[int(form->Class)]->sr[0]->image) << form->name();

    for (int Class = 0; Class < int(characterClass::Length); ++Class) {
        const List<Picture>& portraits = ProfilePictureManager::instance->Profiles[Class].Sprites;
        ASSERT_EQ(portraits.size(), 4) << Class;
        EXPECT_TRUE(std::ranges::all_of(portraits, [](const Picture& portrait) { return bool(portrait); })) << Class;
        // The set compares by name, so portraits sharing a picture count once: of the four, at
        // most one may repeat another.
        EXPECT_GE(std::set(portraits.begin(), portraits.end(),
                           [](const Picture& a, const Picture& b) { return a.name() < b.name(); })
                      .size(),
                  3)
            << "novice, veteran and the last episode's look differ";
    }
}

} // namespace
