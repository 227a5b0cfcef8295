/*
 * Compares one screen pixel at the hero's centre, first with the hero alone and then with an enemy
 * laid on top, so a body drawn in front shows up as a changed colour. The enemies come from the
 * template folder itself, which brings new template files into the check without a change here.
 */
#include "engine/content/library.h"
#include "engine/render/backend/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/stage_test.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace {

using DrawOrder = StageTest;

/// The middle of the hero as the screen shows it.
Pixel hero_centre() {
    const Bitmap shot = screenshot();
    const vec2 pixel = Camera::main()->world_to_screen(StageManager::Member()->position());
    // The y from the camera runs opposite to the bitmap's rows, so it is flipped: y = 0 reads the
    // last row, size.y - 1.
    return shot.at(int(pixel.x), shot.size.y - 1 - int(pixel.y));
}

// Every ordinary enemy, grown to the hero's size and laid over it, leaves the hero in sight.
TEST_F(DrawOrder, TheHeroIsDrawnInFrontOfEveryEnemyBody) {
    open_classic();
    member().maxHealth = member().health = 100000;
    run(1);
    const Pixel alone = hero_centre();
    ASSERT_GT(alone.a, 200) << "the hero is not where the camera looks";

    int seen = 0;
    for (const auto& file : std::filesystem::directory_iterator(content::default_folder() + "/templates/enemies")) {
        const std::string name = file.path().stem().string();
        if (file.is_directory() || name == "base" || name == "wave" || name == "swimmer") continue;
        SCOPED_TRACE(name);
        const Ref<Object> enemy = spawn(fmt::format("{{from: enemies/{}, with: {{power: 0}}}}", name));
        enemy->set_position(member().position());
        run(0.5f);
        // The enemy may have moved during the half second, so it is put back and drawn for one
        // frame before the picture is taken.
        enemy->set_position(member().position());
        driver().run_frames(1);
        EXPECT_EQ(glm::ivec4(hero_centre()), glm::ivec4(alone));
        enemy->destroy();
        driver().run_frames(1);
        ++seen;
    }
    // Without a lower bound, a folder with hardly any templates would let the loop pass having
    // compared next to nothing.
    EXPECT_GE(seen, 15);
}

} // namespace
