#pragma once

#include "game/stage/enemies/enemy.h"
#include "game/stage/player/skill.h"
#include "support/stage_test.h"

#include <fmt/core.h>

/// A hero on a floor, facing a harmless target of radius 3 that never dies.
class SkillRange : public StageTest {
protected:
    SkillRange() { boot(); }

    static Enemy& target() { return *find_object("Target")->get<Enemy>(); }
    static int damage_dealt() { return target().health - target().obscuredHealth; }

    CharacterData& give_profile(int slot, characterClass Class) {
        CharacterData& profile = game().characterSlots[slot].emplace();
        profile.Class = int(Class);
        profile.healthLevel = 30;
        return profile;
    }

    /// With the profiles of the first two slots.
    void enter(Area area = Area::Classic, int level = 1) {
        game().currentArea = area;
        game().selectedLevelNumber = level;
        game().selectedCharacterA = 0;
        game().selectedCharacterB = 1;
        play("scene skill_range");
        ASSERT_TRUE(driver().run_until([] { return member().InControl(); }));
        driver().run_seconds(3);
    }
    void enter_last_episode() { enter(Area::Final, 3); }

    /// Heals the target, puts it at a distance, and fires at its middle with the pad.
    void fire(int skill, float distance) {
        static const char* const buttons[] = {"RightTrigger", "RightBumper", "LeftBumper", "Up", "Down"};
        target().obscuredHealth = target().health;
        target().set_x(member().position().x + distance);
        member().spawnedSkills[skill]->MakeReady();
        const vec2 aim = normalized(target().position() - member().position());
        play(fmt::format("pad RightX {0}\npad RightY {1}\npad {2} down\nwait 0.1\npad {2} up", aim.x, aim.y,
                         buttons[skill]));
    }

    /// An enemy bullet that flies at the hero from the right, 12 units away.
    static Ref<Object> shoot_at_hero() {
        return clone(content::template_named("bullets/orb"), member().position() + vec3(12, 0.5f, 0), 180);
    }

    /// Counts what a skill can leave behind: loose objects, and those stuck in the target.
    static std::size_t objects() { return world::roots().size() + target().children().size(); }
};
