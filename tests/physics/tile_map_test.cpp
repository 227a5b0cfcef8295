/*
 * Builds maps from rows of text and checks how bodies, triggers and queries meet them. A symbol
 * covers 2 by 2 units and rows run downwards from the map's origin, so the first symbol of the
 * second row spans x 0 to 2 and y -2 to -4. Maps are changed through their rows or their solid
 * symbols, and the collider has to follow.
 */
#include "engine/physics/queries.h"
#include "engine/physics/tile_map.h"
#include "physics/physics_test.h"

class TileMaps : public PhysicsTest {
protected:
    static Ref<TileMap> map(const std::string& rows) {
        const auto tiles = probe("Map", "TileMap: {}, TileMapCollider: {layer: Ground}")->get<TileMap>();
        tiles->rows = rows;
        return tiles;
    }
};

TEST_F(TileMaps, ASteeredShapeCrossesTheSeamsAndStopsAtTheWallMirroredOrNot) {
    for (const char* shape : {"CircleCollider: {radius: 1}", "BoxCollider: {size: [2, 2]}"}) {
        for (const float side : {1.0f, -1.0f}) {
            SCOPED_TRACE(fmt::format("{} {}", shape, side));
            world::reset();
            // A side of -1 mirrors the map to negative x, so the start, the speed and the expected
            // x are all multiplied by it.
            map("...........#\n############")->set_scale(side, 1);
            const auto hero = probe("Hero", fmt::format("at: [{}, -1], Body: {{friction: 0}}, {}", side, shape));
            for (int frame = 1; frame <= 300; ++frame) {
                // The downward speed presses the shape onto the floor in every frame, where a seam
                // between two tiles could catch it.
                hero->get<Body>()->velocity = {10 * side, -7.5f};
                run_frames(1);
                ASSERT_NEAR(hero->position().y, -1, 0.1);
                // The hero gains 10 / 120 = 1 / 12 a frame from x = 1. The wall starts at 22, so a
                // shape with a half width of 1 stops at 21, at frame 240 of 300.
                ASSERT_NEAR(hero->position().x * side, std::min(1 + frame / 12.0f, 21.0f), 0.25);
            }
            // Floor and wall belong to one map, so reaching the wall is no second collision.
            EXPECT_EQ(hero->collided.size(), 1);
        }
    }
}

TEST_F(TileMaps, HoldAFastBallInOnAllFourSides) {
    map("#####\n#...#\n#...#\n#...#\n#####");
    // The speed is about 186, or 3.7 units a step, which is more than the 2 units of a wall's
    // thickness.
    const auto hero = ball({5, -5}, "velocity: [150, 110], bounce: 1, friction: 0");
    for (int frame = 0; frame < 240; ++frame) {
        run_frames(1);
        // The ball's centre can get 2 units from the middle along each axis, so at most about 2.83
        // in a corner.
        ASSERT_LT(glm::distance(vec2(hero->position()), vec2(5, -5)), 3);
    }
}

TEST_F(TileMaps, AreSolidInsideForTriggersAndQueriesAndOpenInTheirHoles) {
    const auto tiles = map("###...\n###.~.\n###..#");
    const auto buried = probe("Buried", "at: [3, -3], CircleCollider: {trigger: true, layer: EnemyAttack}");
    // The nearest solid corner is at (10, -4), about 1.41 away, just beyond the radius of 1.3.
    const auto free = probe("Free", "at: [9, -3], CircleCollider: {radius: 1.3, trigger: true, layer: EnemyAttack}");
    run_step();
    EXPECT_EQ(buried->entered.size(), 1);
    EXPECT_EQ(free->entered.size(), 0);

    const auto hits = physics::raycast_all({11, 50}, {0, -1}, 500);
    ASSERT_EQ(hits.size(), 1);
    EXPECT_NEAR(hits[0].point.y, -4, 1e-3);

    // Now only the tile under the free circle is solid, and the block around the buried one is
    // open.
    tiles->symbols = "~";
    run_step();
    EXPECT_EQ(free->entered.size(), 1);
    EXPECT_EQ(physics::overlap_box({3, -3}, {1, 1}, LayerMask::of({"Ground"})).size(), 0);
}

TEST_F(TileMaps, RewrittenRowsDropWhatStoodOnThem) {
    const auto tiles = map("###");
    const auto hero = ball({3, 1});
    run_seconds(0.5f);
    EXPECT_NEAR(hero->position().y, 1, 0.06);
    // The tile under the ball, from x 2 to 4, becomes a hole.
    tiles->rows = "#..";
    run_seconds(1.5f);
    EXPECT_LT(hero->position().y, -5);
}
