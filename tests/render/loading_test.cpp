#include "engine/core/loading.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/stage/enemies/enemy.h"
#include "support/stage_test.h"

namespace {

using loading::Work;

class Loading : public StageTest {
protected:
    static std::array<std::int64_t, 3> counts() {
        return {loading::done(Work::FileRead), loading::done(Work::PictureUpload), loading::done(Work::GlyphMade)};
    }

    /// The bot plays, a picture a second.
    void play_and_draw(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            play("autoplay 1");
            draw_offscreen();
        }
    }

    /// Beats the waves before the boss, and answers it once it shows.
    Ref<Enemy> reach_boss() {
        Ref<Enemy> boss;
        driver().run_until(
            [&] {
                for (const Ref<Enemy>& enemy : find_all<Enemy>()) {
                    if (!enemy->active() || enemy->obscuredHealth <= 0) continue;
                    if (enemy->isBoss)
                        boss = enemy;
                    else
                        enemy->TakeDamage(1 << 24);
                }
                return bool(boss);
            },
            240);
        return boss;
    }
};

// The crystal cave's boss fight has the most bullets of any level: whatever it fires, says or shows after the load
// must have come in with it.
TEST_F(Loading, ALevelPlayedAfterItsLoadWaitsForNoFilePictureOrGlyph) {
    choose(Area::Classic, 8, 8);
    for (int slot : {0, 1}) game().characterSlots[slot]->healthLevel = 30;
    open(10);
    draw_offscreen();
    const auto loaded = counts();
    EXPECT_GT(loaded[1], 0);

    play_and_draw(10);
    const Ref<Enemy> boss = reach_boss();
    ASSERT_TRUE(boss);
    for (const float share : {0.6f, 0.15f}) {
        boss->obscuredHealth = std::max(1, int(share * float(boss->health)));
        play_and_draw(8);
    }
    play("key Escape\nwait 0.5");
    draw_offscreen();
    EXPECT_EQ(counts(), loaded) << "files, pictures and glyphs";
}

// The counts would hide a stall if they missed work done in play: a picture that no scene announced is one.
TEST_F(Loading, APictureShownThatTheSceneNeverNamedIsCountedAsAWait) {
    open_classic();
    draw_offscreen();
    const auto before = counts();
    spawn("Sprite: {image: bullets/shard}")->set_position(Camera::main()->position() + vec3(0, 0, 35));
    draw_offscreen();
    EXPECT_EQ(counts()[1], before[1] + 1);
}

} // namespace
