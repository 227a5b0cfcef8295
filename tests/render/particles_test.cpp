/*
 * Runs particle systems, lines and trails for a set time in a world without a stage, then compares
 * counts, positions and drawn corners with figures worked out by hand. Effects are spawned from
 * short content texts, and time passes only through run_frames and run_seconds, so a property set
 * between two runs acts from that moment on. Particles are read through specks() at the system's
 * present pose; lines and trails are drawn into a DrawList and measured by their corners.
 */
#include "engine/render/draw_list.h"
#include "engine/render/effects/line.h"
#include "engine/render/effects/particles.h"
#include "engine/render/effects/trail.h"
#include "support/world_test.h"

namespace {

struct ParticlesTest : WorldTest {
    static Ref<Particles> make(const std::string& fields) {
        return spawn("Particles: {" + fields + "}")->get<Particles>();
    }
    // The pose is taken at the time of the call, so a change of scale shows without another frame.
    // With no particle alive, at(0) throws.
    static Particles::Speck first_of(const Ref<Particles>& system) { return system->specks(system->pose()).at(0); }

    /// The x of each corner that it draws, seen straight on.
    static std::vector<float> drawn_xs(const Drawable& drawable) {
        // Scales x by 0.01 with no regard to depth; the factor of 100 below turns the corners back
        // into world units.
        glm::mat4 flat{0.01f};
        flat[3].z = 1;
        DrawList list;
        list.reset(flat, {0, 0, -35}, 1);
        world::prepare_drawing(0);
        drawable.draw(list);
        std::vector<float> xs;
        for (const Quad& quad : list.quads())
            for (const auto& point : quad.points) xs.push_back(point.position.x * 100);
        return xs;
    }
};

TEST_F(ParticlesTest, EmitsAtItsRateInPlaybackTime) {
    // The lifetime outlasts the test even at 75 times the speed, so the count falls for no
    // particle's death: 2 seconds at 10 a second give 20.
    const Ref<Particles> system = make("loop: true, rate: 10, lifetime: 1000, limit: 400");
    run_seconds(2);
    EXPECT_NEAR(system->count(), 20, 1);
    system->emitting = false;
    run_seconds(1);
    system->emitting = true;
    system->playback_speed = 0;
    run_seconds(1);
    EXPECT_NEAR(system->count(), 20, 1);
    // 0.4 seconds at 75 times the speed are 30 seconds of playback, so 300 join the 20. The next
    // second would add 750 more, but the limit holds them at 400.
    system->playback_speed = 75;
    run_seconds(0.4f);
    EXPECT_NEAR(system->count(), 320, 1);
    run_seconds(1);
    EXPECT_EQ(system->count(), 400);
}

TEST_F(ParticlesTest, ABurstTakesTheColourGivenAfterTheCloneAndReplaysWhenSwitchedOn) {
    const Ref<Particles> system = make("burst: 5, duration: 0, lifetime: 0.5");
    // No frame has run since the spawn, so the burst is still to come and takes this colour.
    system->color = {1, 0, 0};
    run_frames(1);
    EXPECT_EQ(system->count(), 5);
    EXPECT_EQ(first_of(system).color, (Color{1, 0, 0}));
    run_seconds(1);
    EXPECT_TRUE(system->finished());

    system->set_active(false);
    system->set_active(true);
    run_frames(1);
    EXPECT_EQ(system->count(), 5);
}

TEST_F(ParticlesTest, WindAndScaleActOnLiveParticles) {
    const Ref<Particles> system = make("burst: 1, lifetime: 10, speed: 2, direction: 0, spread: 0");
    run_seconds(1);
    system->velocity_multiplier.y = 3;
    run_seconds(1);
    system->set_local_scale({2, 2, 0});
    // Two seconds at speed 2 give x = 4, doubled by the scale to 8. The particle has no upward
    // speed of its own, so velocity_multiplier.y adds 3 units a second, and one second of it
    // doubles to 6.
    EXPECT_NEAR(first_of(system).position.x, 8, 0.01);
    EXPECT_NEAR(first_of(system).position.y, 6, 0.01);
    EXPECT_NEAR(first_of(system).size.x, 2, 0.01);
}

TEST_F(ParticlesTest, AForceFieldPullsLiveParticlesInUntilItIsSwitchedOff) {
    const Ref<Particles> system = make("burst: 1, lifetime: 10, world_space: true");
    const auto field = spawn("{at: [10, 0], ParticleField: {strength: 4}}")->get<ParticleField>();
    spawn("{at: [0, 50], ParticleField: {strength: 100, radius: 20}}");
    run_seconds(1);
    EXPECT_NEAR(first_of(system).position.x, 2, 0.1) << "half of four units a second, each second";
    EXPECT_EQ(first_of(system).position.y, 0) << "out of the other field's reach";

    field->set_enabled(false);
    const float x = first_of(system).position.x;
    run_seconds(1);
    // One second of pull at 4 left it with a speed of 4, which carries it 4 units in the next.
    EXPECT_NEAR(first_of(system).position.x - x, 4, 0.1) << "it flies on as it was flung, pulled no further";
    EXPECT_EQ(first_of(system).position.y, 0);
}

TEST_F(ParticlesTest, LeavesBeadsAlongAMoveButNotAlongAJump) {
    const Ref<Particles> system = make("loop: true, world_space: true, rate_per_unit: 1, lifetime: 10");
    run_frames(1);
    system->set_x(4);
    run_frames(1);
    // The move to 4 leaves a bead at each of 1, 2, 3 and 4. This one covers 76 units in a frame
    // and counts as a jump, so it adds none.
    system->set_x(80);
    run_frames(1);
    EXPECT_EQ(system->count(), 4);
    EXPECT_NEAR(first_of(system).position.x, 1, 0.01);
}

TEST_F(ParticlesTest, RemovesItselfOnlyWhenEveryLayerHasPlayedOut) {
    const Ref<Object> effect = spawn(R"(
Particles: {remove: true, duration: 0.1, burst: 1, lifetime: 0.2}
children: {Smoke: {Particles: {delay: 0.5, duration: 0, burst: 1, lifetime: 1}}})");
    // The parent's own particle is gone after 0.2 seconds, but the child's lives from 0.5 to 1.5:
    // at 1.4 the effect must still be there, at 1.6 no longer.
    run_seconds(1.4f);
    EXPECT_TRUE(effect);
    run_seconds(0.2f);
    EXPECT_FALSE(effect);
}

TEST_F(ParticlesTest, TheStockLeavesNothingBehindAndNeverRollsTheGamesDice) {
    // Rolls a copy of the shared dice to learn their next number. If an effect rolled the shared
    // ones, the last line would get another.
    const float roll = Dice(dice::shared).real(0, 1);
    for (const std::string& name : content::list_files("templates/effects", ".yaml"))
        if (const auto system = content::template_named<Particles>("effects/" + name); system && system->remove)
            clone(system);
    // Makes sure that something was cloned, or the empty world after six seconds would prove
    // nothing.
    ASSERT_FALSE(world::roots().empty());
    run_seconds(6);
    EXPECT_TRUE(find_all<Particles>().empty());
    EXPECT_EQ(dice::real(0, 1), roll);
}

TEST_F(ParticlesTest, ADottedLineSpacesItsDotsAcrossItsCorners) {
    const Ref<Line> line =
        spawn("Line: {points: [[0, 0], [3, 0], [3, 0], [7, 0]], dot_spacing: 2, width: 1}")->get<Line>();
    const std::vector<float> xs = drawn_xs(*line);
    // The points make a line of 3 + 0 + 4 = 7 units, the repeated one adding no length, so a
    // spacing of 2 fits three dots of four corners each. It runs on past the point at x = 3
    // without starting anew.
    ASSERT_EQ(xs.size(), 3u * 4);
    for (int dot = 0; dot < 3; ++dot) EXPECT_NEAR(xs[dot * 4], 1.5 + 2 * dot, 0.01);
}

TEST_F(ParticlesTest, ATrailReachesBackForItsLifetimeAndDrawsInAtRest) {
    const Ref<Trail> trail = spawn("Trail: {lifetime: 0.5}")->get<Trail>();
    tween::move_x(trail, 40, 1).ease(Ease::Linear);
    run_seconds(1);
    // At 40 units a second, a lifetime of 0.5 seconds reaches 20 units back from x = 40.
    EXPECT_NEAR(std::ranges::min(drawn_xs(*trail)), 20, 0.5);
    EXPECT_NEAR(std::ranges::max(drawn_xs(*trail)), 40, 0.01);
    run_seconds(2);
    EXPECT_TRUE(drawn_xs(*trail).empty());
}

} // namespace
