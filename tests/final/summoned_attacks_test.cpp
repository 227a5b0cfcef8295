#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/core/camera/camera_manager.h"
#include "game/final/boss/attacks/final_kerberos_lazer.h"
#include "game/stage/attacks/projectile.h"
#include "support/stage_test.h"

#include <set>

namespace {

/// The attacks that the final boss's second round calls up, each cloned in a small arena where the member stands.
class SummonedAttacks : public StageTest {
protected:
    void SetUp() override { open_classic(); }

    Ref<Object> summon(const std::string& name, float angle = 0) {
        const vec3 at = member().position();
        return spawn(fmt::format("{{from: final_boss/attacks/{}, at: [{}, {}], angle: {}}}", name, at.x, at.y, angle));
    }

    /// More health than any blow can take, so that each blow shows and none fells.
    static constexpr int sturdy = 1 << 24;

    struct Outcome {
        int hits = 0;
        float lasted = 0; ///< game seconds, which a hit on the member slows for a moment
    };

    /// Runs until the attack has gone, keeping the member in place and topped up, and counts the blows it takes. The
    /// member stands at `stand` in the attack's own frame, where the attack comes.
    Outcome watch(const Ref<Object>& attack, vec2 stand, float longest) {
        Outcome outcome;
        const float turn = attack->angle();
        const vec3 at = attack->position() + vec3(stand.x * direction_of(turn) + stand.y * direction_of(turn + 90), 0);
        const double began = timing::now();
        for (; attack && outcome.lasted < longest; outcome.lasted = float(timing::now() - began)) {
            Player& hero = member();
            if (hero.health < sturdy) ++outcome.hits;
            hero.maxHealth = hero.health = sturdy;
            hero.set_position(at);
            run(0.05f);
        }
        return outcome;
    }
};

TEST_F(SummonedAttacks, EachPlaysItsRoutineThroughHurtsTheMemberInItsWayAndGoes) {
    // Each attack, the turn it is made with, where in its way the member stands, and how long its routine takes.
    // The paladin aims where the member has gone meanwhile; the dragons rise to their lanes along the line.
    const std::tuple<const char*, float, vec2, float> attacks[] = {
        {"final_warrior_traitor_attack", 0, {0, 0}, 9.5f},
        {"final_wizard_traitor_attack", 0, {0, 0}, 7},
        {"final_paladin_traitor_attack", 0, {10, 0}, 7.5f},
        {"final_pirate_king_chopping", 0, {0, 0}, 3.5f},
        {"final_pirate_king_rotate", 0, {0, 0}, 8},
        {"final_holy_sword_balls", 0, {0, 0}, 8.25f},
        {"final_holy_sword_lazer", 0, {0, 0}, 9.8f},
        {"final_kerberos_dash", 30, {250, 15}, 4.2f},
        {"final_kerberos_lazer", 0, {0, 0}, 6},
    };
    for (const auto& [name, angle, stand, time] : attacks) {
        const Ref<Object> attack = summon(name, angle);
        const Outcome outcome = watch(attack, stand, time + 3);
        EXPECT_FALSE(attack) << name << " is still there after " << outcome.lasted << " s";
        EXPECT_GT(outcome.lasted, time - 0.2f) << name << " ended early";
        EXPECT_LT(outcome.lasted, time + 1.1f) << name << " ended late, at " << outcome.lasted;
        EXPECT_GT(outcome.hits, 0) << name << " never hurt the member";
        run(3);
    }
}

TEST_F(SummonedAttacks, TheDragonsFlipToStayUprightAlongALineThatPointsLeft) {
    for (const auto& [angle, upright] :
         {std::pair{30.f, 7.f}, {90.f, 7.f}, {91.f, -7.f}, {270.f, -7.f}, {271.f, 7.f}}) {
        const Ref<Object> dash = summon("final_kerberos_dash", angle);
        run(0.4f);
        EXPECT_FLOAT_EQ(dash->child("UpDragon")->local_scale().y, upright) << angle;
        EXPECT_FLOAT_EQ(dash->child("DownDragon")->local_scale().x, -7) << angle;
        EXPECT_FLOAT_EQ(CameraManager::instance->zoom, 65);
        EXPECT_FLOAT_EQ(CameraManager::instance->speed, 0.05f);
        dash->destroy();
        run(0.1f);
    }
}

TEST_F(SummonedAttacks, TheLaserHeadsClipRearsItFiresItsBeamAndSendsItAway) {
    const Ref<FinalKerberosLazer> head = summon("final_kerberos_lazer")->get<FinalKerberosLazer>();
    const Ref<Collider> beam = head->child("Rig/Head/Beam")->get<Collider>();
    ASSERT_GT(head->Animator->length("Lazer"), 3);
    run(1.1f);
    EXPECT_EQ(head->Animator->state(), "Lazer");
    EXPECT_NEAR(std::abs(head->position().x - member().position().x), 50, 1.5f) << "it slides out to one side";

    // The ready event rears the head a quarter turn; the beam comes with the fire event, which lowers it again.
    bool reared = false, fired_level = false;
    for (float time = 0; head && time < 10 && !fired_level; time += 0.05f) {
        const float tilt = std::abs(std::remainder(head->Head->local_angle(), 360.f));
        if (tilt > 80) reared = true;
        if (beam && beam->enabled()) {
            EXPECT_TRUE(reared) << "the beam came before the head reared";
            fired_level = tilt < 80;
        }
        run(0.05f);
    }
    EXPECT_TRUE(fired_level);
    // The end of the clip fades it out and destroys it.
    EXPECT_TRUE(driver().run_until([&] { return !head; }, 6));
}

TEST_F(SummonedAttacks, TheLaserHeadsShakeEndsWithTheFaceAndJawBackInPlace) {
    const Ref<FinalKerberosLazer> head = summon("final_kerberos_lazer")->get<FinalKerberosLazer>();
    head->Face->set_local_position({0, 3, 0});
    head->ShakeHead(0.5f, 3);
    run(0.5f);
    EXPECT_NEAR(head->Face->local_position().x, 1.39f, 1e-4f);
    EXPECT_NEAR(head->Face->local_position().y, 0.38f, 1e-4f);
    EXPECT_NEAR(head->Jaw->local_position().y, -0.365f, 1e-4f);
}

TEST_F(SummonedAttacks, APaladinOnTheMemberStaysPutAndItsStingsFlyBackwards) {
    const Ref<Object> paladin = summon("final_paladin_traitor_attack");
    const vec3 start = paladin->position();
    std::set<float> angles;
    for (float time = 0; time < 4; time += 0.05f) {
        member().set_position(start);
        member().health = member().maxHealth = sturdy;
        run(0.05f);
        for (const Ref<Projectile>& sting : find_all<Projectile>())
            if (sting->object().tag() == "EnemyAttack" && sting->rb) angles.insert(std::round(sting->angle()));
    }
    EXPECT_NEAR(glm::distance(paladin->position(), start), 0, 0.01f) << "no way to dash";
    EXPECT_EQ(angles, std::set<float>{180});
}

TEST_F(SummonedAttacks, TheSwordsFiveBallsLeaveAFifthOfATurnApart) {
    const vec3 start = summon("final_holy_sword_balls")->position();
    std::set<float> angles;
    // The member keeps out of their way, so that none bursts on it before it is seen.
    for (float time = 0; time < 9; time += 0.05f) {
        member().set_position(start + vec3(-30, 0, 0));
        run(0.05f);
        for (const Ref<Object>& ball : find_tagged("EnemyAttack"))
            if (ball->get<Projectile>() && ball->child("Glow"))
                angles.insert(std::fmod(std::round(ball->angle()) + 360, 360.f));
    }
    EXPECT_EQ(angles, (std::set<float>{0, 72, 144, 216, 288}));
}

} // namespace
