#include "engine/input/feed.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/effects/line.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "game/core/message/message_manager.h"
#include "game/stage/attacks/projectile.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/pickups/goal.h"
#include "game/stage/pickups/items.h"
#include "game/stage/player/skill.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "playtest/bot/chart.h"
#include "support/stage_test.h"

#include <gmock/gmock.h>

namespace {

namespace feed = engine::input::feed;

enum class Device { Touch, KeyboardAndMouse, Pad };

/// A player's hands on one device: they roll, rise, aim the first skill and let it go. All goes through the input feed.
class Hands {
public:
    explicit Hands(Device device) : device_(device) {}
    ~Hands() {
        steer(0, false);
        if (aiming_) release();
    }

    void steer(float move, bool rise) {
        if (device_ == Device::Touch) return place_fingers(move, rise);
        if (move != move_) roll(move);
        if (rise != rise_) swim_up(rise);
        move_ = move;
        rise_ = rise;
    }

    /// Holds the skill and points it that way, or somewhere short of the cancel radius.
    void aim(vec2 direction) {
        switch (device_) {
        case Device::Touch: {
            const vec2 centre = inspection::press_point("Skill0/Stick");
            touch(aim_finger, centre + direction * stick_reach, aiming_ ? feed::Touch::Move : feed::Touch::Down);
            break;
        }
        case Device::KeyboardAndMouse:
            feed::mouse(Camera::main()->world_to_screen(StageManager::Member()->position()) + direction * 300.0f);
            if (!aiming_) feed::key(Key::Mouse0, true);
            break;
        case Device::Pad:
            feed::pad(Pad::RightX, direction.x);
            feed::pad(Pad::RightY, direction.y);
            if (!aiming_) feed::pad(Pad::RightTrigger, 1);
        }
        aiming_ = true;
    }

    void release() {
        aiming_ = false;
        switch (device_) {
        case Device::Touch: return lift(aim_finger);
        case Device::KeyboardAndMouse: return feed::key(Key::Mouse0, false);
        case Device::Pad:
            feed::pad(Pad::RightTrigger, 0);
            feed::pad(Pad::RightX, 0);
            return feed::pad(Pad::RightY, 0);
        }
    }

    /// Presses or lets go of a button of the screens, as this device would.
    void push(const std::string& text, bool down) {
        switch (device_) {
        case Device::Touch:
            if (!down) return lift(button_finger);
            return touch(button_finger, inspection::press_point(text), feed::Touch::Down);
        case Device::KeyboardAndMouse:
            if (down) feed::mouse(inspection::press_point(text));
            return feed::key(Key::Mouse0, down);
        case Device::Pad:
            EXPECT_TRUE(!down || inspection::has_focus(text)) << text;
            return feed::pad(Pad::South, down ? 1 : 0);
        }
    }

    bool aiming() const { return aiming_; }

private:
    static constexpr int move_finger = 0, aim_finger = 1, jump_finger = 2, button_finger = 3;
    static constexpr float stick_reach = 60;

    /// While a skill is aimed the jump button hides and lets go, and the pad rises in its place.
    void place_fingers(float move, bool rise) {
        const Ref<Object> jump = find_object("JumpPad/Jump");
        const bool button = jump && jump->active();
        const vec2 push(move, rise && !button ? 1 : 0);
        if (push == vec2(0))
            lift(move_finger);
        else
            touch(move_finger, inspection::press_point("MovePad") + push * vec2(100, 70),
                  fingers_.contains(move_finger) ? feed::Touch::Move : feed::Touch::Down);
        if (!rise || !button)
            lift(jump_finger);
        else if (!fingers_.contains(jump_finger))
            touch(jump_finger, inspection::press_point("JumpPad/Jump"), feed::Touch::Down);
    }

    void roll(float move) {
        if (device_ == Device::KeyboardAndMouse) {
            feed::key(Key::A, move < 0);
            return feed::key(Key::D, move > 0);
        }
        feed::pad(Pad::LeftX, move);
    }

    void swim_up(bool rise) {
        if (device_ == Device::KeyboardAndMouse) return feed::key(Key::Space, rise);
        feed::pad(Pad::South, rise ? 1 : 0);
    }

    void touch(int finger, vec2 point, feed::Touch phase) {
        fingers_[finger] = point;
        feed::touch(finger, point, phase);
    }
    /// Where it was last.
    void lift(int finger) {
        if (fingers_.contains(finger)) feed::touch(finger, fingers_[finger], feed::Touch::Up);
        fingers_.erase(finger);
    }

    Device device_;
    std::map<int, vec2> fingers_;
    float move_ = 0;
    bool rise_ = false, aiming_ = false;
};

class Tutorial : public StageTest {
protected:
    static constexpr int scene = 2;

    void enter(characterClass hero) {
        CharacterData& profile = game().characterSlots[0].emplace();
        profile.Name = "Pupil";
        profile.Class = int(hero);
        game().currentArea = Area::Classic;
        game().selectedLevelNumber = 0;
        game().selectedCharacterA = 0;
        game().SaveAll();
        play(fmt::format("scene {}", scene));
        lessons = find_first<TutorialManager>();
    }

    /// Plays the tutorial through to its clear screen: the items, then the foes, then the chest. `first_aim` has the
    /// first go at the aim lesson.
    void play_through(Hands& hands, const std::function<void()>& first_aim) {
        const double start = timing::now();
        bool moves = false, lesson_begun = false;
        while (!screens().gameClearMenu->active()) {
            ASSERT_LT(timing::now() - start, 300)
                << "the tutorial took too long; the hero is at "
                << fmt::format("{:.1f} {:.1f}", member().position().x, member().position().y) << whereabouts();
            if (!std::exchange(moves, lessons->MovePad->active()) && moves) look();
            if (!std::exchange(lesson_begun, lessons->AttackJoyStick->active()) && lesson_begun) {
                look();
                first_aim();
            }
            if (HasFatalFailure()) return;
            // Each wait says what it waits for, and no goal of a lesson gone by stays up.
            const std::string goal = lessons->GoalCard->active() ? lessons->GoalText->text : "";
            if (!goal.empty() && (goals.empty() || goals.back() != goal)) goals.push_back(goal);
            if (lessons->JumpText->active()) {
                EXPECT_EQ(goal, "");
            }
            step(hands);
        }
        hands.steer(0, false);
        if (hands.aiming()) hands.release();
        EXPECT_THAT(goals, testing::ElementsAre("Eat both snacks to go on", "Swim up to the snack to go on",
                                                "Beat all three foes to go on",
                                                "The sand gave way! Beat the four foes below"));
    }

    std::vector<std::string> goals;

    /// The lesson's caption reads well on a wide screen and a wider one.
    void look() { play("wait 0.5\nsize 2520 1080\nlegible\nsize 1920 1080\nlegible"); }

    /// Cancels an aim at a foe: time slows, and nothing is fired. The lesson speaks of the device that was used last.
    void cancel_an_aim(Hands& hands, Device device, const std::string& caption) {
        hands.steer(0, false);
        ASSERT_TRUE(driver().run_until([&] { return skill().actualCoolDown == 0; }));
        const std::size_t shots = find_all<Projectile>().size();
        hands.aim({1, 0});
        run_frames(10);
        EXPECT_NEAR(timing::scale(), skill().slowTime, 0.001);
        for (const Ref<Transform>& point : skill().startPos) EXPECT_TRUE(point->get<Line>()->enabled());
        if (device == Device::KeyboardAndMouse) {
            // The other button calls it off; the mouse moves on, with its button still held.
            feed::key(Key::Mouse1, true);
            run_frames(2);
            feed::key(Key::Mouse1, false);
        } else {
            // Back to the middle.
            hands.aim({0, 0});
            run_frames(3);
        }
        hands.release();
        run_frames(5);
        EXPECT_NEAR(timing::scale(), GameManager::normal_speed, 0.001);
        EXPECT_EQ(find_all<Projectile>().size(), shots);
        EXPECT_EQ(skill().actualCoolDown, 0);
        EXPECT_TRUE(lessons->AttackText->active()) << "a cancel taught the lesson";
        EXPECT_THAT(play("texts"), testing::HasSubstr(caption));
    }

    /// Fires the bow at the open water and follows the arrow along the line that foretold it.
    void check_the_line(Hands& hands) {
        hands.steer(0, false);
        run_frames(240);
        ASSERT_EQ(skill().actualCoolDown, 0);
        // Nearly level, towards the farther wall, below the foes.
        const float away = member().position().x < 0 ? 1.f : -1.f;
        hands.aim(glm::normalize(vec2(away, 0.1f)));
        run_frames(20);
        const Line& line = *skill().startPos[0]->get<Line>();
        ASSERT_TRUE(line.enabled());
        std::vector<vec2> foretold;
        for (const vec3& point : line.points) foretold.push_back(line.to_world(point));

        const auto arrows = [] {
            List<Ref<Projectile>> mine;
            for (const Ref<Projectile>& shot : find_all<Projectile>())
                if (shot->isPlayerProjectile) mine.push_back(shot);
            return mine;
        };
        const std::size_t before = arrows().size();
        hands.release();
        run_frames(1);
        ASSERT_EQ(arrows().size(), before + 1);
        const Ref<Projectile> arrow = arrows().back();
        // The arrow is seen once a physics step, so it passes each point of the line within half a step.
        std::vector<float> nearest(foretold.size(), 1e6f);
        float widest = 0, farthest = 0;
        while (arrow) {
            const vec2 at = arrow->position();
            // The line ends before the flight does.
            const bool along = glm::distance(at, foretold[0]) <= glm::distance(foretold.back(), foretold[0]);
            if (!arrow->Used && along) {
                widest = std::max(widest, distance_to_polyline(at, foretold));
                farthest = std::max(farthest, glm::distance(at, foretold[0]));
            }
            for (std::size_t point = 0; point < foretold.size(); ++point)
                nearest[point] = std::min(nearest[point], glm::distance(at, foretold[point]));
            run_frames(1);
        }
        EXPECT_LT(widest, 0.25f);
        // Each point that the arrow flew past, before it met a wall.
        std::size_t passed = 0;
        for (; passed < foretold.size() && glm::distance(foretold[passed], foretold[0]) < farthest; ++passed)
            EXPECT_LT(nearest[passed], 0.7f) << "point " << passed;
        EXPECT_GE(passed, 3u);
    }

    static float distance_to_polyline(vec2 at, const std::vector<vec2>& points) {
        float nearest = 1e6f;
        for (std::size_t point = 1; point < points.size(); ++point) {
            const vec2 from = points[point - 1], along = points[point] - from;
            const float share = std::clamp(glm::dot(at - from, along) / glm::dot(along, along), 0.f, 1.f);
            nearest = std::min(nearest, glm::distance(at, from + share * along));
        }
        return nearest;
    }

    /// Checks what the tutorial stored: that it is done, and where it leads.
    void leave(Hands& hands, int next_scene = 20) {
        for (const char* button : {"Got it", "Dive in"}) {
            play(fmt::format("until text \"{}\"\nwait 0.3", button));
            hands.push(button, true);
            run_frames(2);
            hands.push(button, false);
            run_frames(2);
        }
        play(fmt::format("until scene {} 3", next_scene));
        EXPECT_EQ(MessageManager::MessageKey, next_scene == 20 ? "StartStory" : "None");
        // Only what was stored is left.
        boot();
        EXPECT_TRUE(game().optionData.tutorialEnd);
        EXPECT_TRUE(game().optionData.weaponTutorial1End);
        EXPECT_EQ(game().gameData.coinData, 0);
    }

    Skill& skill() { return *member().spawnedSkills[0]; }
    void run_frames(int count) { driver().run_frames(count); }

    /// Whether the hero moved while its skill slowed time.
    bool moved_while_aiming = false;
    Ref<TutorialManager> lessons;

private:
    playtest::Sight sight_;
    playtest::Chart chart_;

    void step(Hands& hands) {
        const Ref<Player> hero = StageManager::Member();
        if (!hero || !hero->InControl() || !lessons->MovePad->active()) return run_frames(3);
        const vec2 at = hero->position();
        const Ref<Enemy> foe = nearest_foe(at);
        // With nothing to go for yet, a roll and a rise to the right show what the hero can do.
        const vec2 goal = next_goal(at).value_or(at + vec2(1, 1));
        vec2 to = goal - at;
        if (glm::length(to) > (foe ? 4.f : 0.5f)) {
            // The way round the ledges and down through the sand, as the bot's map finds it.
            sight_.look(at);
            chart_.survey(sight_, at);
            chart_.offer(goal, 0, 1);
            if (chart_.plan(at) != 0) to = chart_.next_from(at) - at;
        } else if (foe) {
            to = vec2(0);
        }
        hands.steer(std::abs(to.x) > 0.3f ? glm::sign(to.x) : 0, lessons->JumpPad->active() && to.y > 0.3f);

        if (hands.aiming()) {
            moved_while_aiming |= hero->rb->velocity.x != 0 && timing::scale() < 1;
            hands.release();
        } else if (foe && skill().actualCoolDown == 0 && lessons->AttackJoyStick->active()) {
            hands.aim(glm::normalize(vec2(foe->position()) - at));
        }
        run_frames(6);
    }

    std::optional<vec2> next_goal(vec2 at) {
        for (const Ref<Items>& item : lessons->TutorialItems)
            if (item && item->active()) return vec2(item->position());
        if (const Ref<Enemy> foe = nearest_foe(at)) return vec2(foe->position());
        if (const Ref<Goal> chest = stage().Chest; chest && chest->active()) return vec2(chest->position());
        return std::nullopt;
    }

    static std::string whereabouts() {
        std::string text;
        for (const Ref<Enemy>& foe : find_all<Enemy>())
            if (foe->active())
                text += fmt::format(", {} at {:.1f} {:.1f}", foe->path(), foe->position().x, foe->position().y);
        return text;
    }

    static Ref<Enemy> nearest_foe(vec2 at) {
        Ref<Enemy> nearest;
        for (const Ref<Enemy>& foe : find_all<Enemy>())
            if (foe->active() && foe->obscuredHealth > 0 &&
                (!nearest || glm::distance(at, vec2(foe->position())) < glm::distance(at, vec2(nearest->position()))))
                nearest = foe;
        return nearest;
    }
};

TEST_F(Tutorial, TwoFingersMoveAndAimAtOnce) {
    enter(characterClass::Knight);
    Hands hands(Device::Touch);
    play_through(hands, [&] { cancel_an_aim(hands, Device::Touch, "Drag this stick towards a foe"); });
    EXPECT_TRUE(moved_while_aiming);
    leave(hands);
}

TEST_F(Tutorial, KeysAndTheMouseFireWhereTheLineShows) {
    enter(characterClass::Archer);
    Hands hands(Device::KeyboardAndMouse);
    play_through(hands, [&] {
        cancel_an_aim(hands, Device::KeyboardAndMouse, "Hold the mouse button and point");
        check_the_line(hands);
    });
    leave(hands);
}

TEST_F(Tutorial, APadPlaysItThrough) {
    enter(characterClass::Archer);
    Hands hands(Device::Pad);
    play_through(hands, [&] { cancel_an_aim(hands, Device::Pad, "point with the right stick"); });
    leave(hands);
}

TEST_F(Tutorial, ItsHeroIsTheProfilesKnightOrArcherAndOtherwiseEither) {
    const std::pair<std::optional<characterClass>, std::vector<characterClass>> cases[] = {
        {characterClass::Knight, {characterClass::Knight}},
        {characterClass::Archer, {characterClass::Archer}},
        {characterClass::Paladin, {characterClass::Knight, characterClass::Archer}},
        {std::nullopt, {characterClass::Knight, characterClass::Archer}},
    };
    for (const auto& [chosen, allowed] : cases) {
        SCOPED_TRACE(chosen ? int(*chosen) : -1);
        enter(chosen.value_or(characterClass::Knight));
        if (!chosen) {
            game().selectedCharacterA = -1;
            play(fmt::format("scene {}", scene));
        }
        play("wait 0.5");
        EXPECT_THAT(allowed, testing::Contains(member().Class));
        EXPECT_EQ(member().maxHealth, 50);
        EXPECT_FALSE(member().spawnedSkills[1]);
    }
}

TEST_F(Tutorial, InALaterCycleItLeadsHomeRatherThanIntoItselfAgain) {
    game().gameData.newGameCount = 1;
    enter(characterClass::Knight);
    Hands hands(Device::Pad);
    play_through(hands, [] {});
    leave(hands, 1);
}

} // namespace
