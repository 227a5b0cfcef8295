/*
 * Settles the chest when the level ends, and on ShowCutScene plays a quake that visits every lava
 * in turn before it saves and clears the level.
 */
#include "game/cutscenes/classic/classic_cut_scene_4.h"

#include "game/cutscenes/classic/first_clear.h"
#include "game/cutscenes/story/story.h"

using namespace story;

DESCRIBE(ClassicCutScene4, chestEffect, fakeChest, Lavas, Explosion, ShowCutScene)

void ClassicCutScene4::on_start() {
    start(chest_after_clear(first_clear(game().optionData.ClassicCutscene4Showed, "Classic4"), fakeChest, chestEffect));
}

Routine ClassicCutScene4::CutSceneShowing() {
    camera().speed = 0.25f;
    camera().zoom = 15;
    co_await seconds(2);
    camera().TickleCamera(8, 0.15f);
    co_await seconds(2);

    // The camera gets half a second to travel before each burst, so one lava takes 2.5 seconds.
    for (const Ref<Particles>& lava : Lavas) {
        camera().target = lava->object();
        co_await seconds(0.5f);
        lava->set_active(true);
        sound().PlaySoundFast(Explosion);
        co_await seconds(2);
    }

    // Leaves the last lava and follows the party member again for the closing tremors.
    camera().target = member().object();
    co_await seconds(1);
    camera().TickleCamera(1.5f, 0.1f);
    co_await seconds(1.5f);
    camera().TickleCamera(2.25f, 0.05f);
    co_await seconds(3);
    game().SaveOptionData();
    screens().GameClear();
}
