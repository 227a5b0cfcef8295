/*
 * Both endings queue their message on the first clear only and spawn the stage's chest on every
 * clear.
 */
#include "game/cutscenes/classic/quiet_endings.h"

#include "game/cutscenes/classic/first_clear.h"
#include "game/cutscenes/story/story.h"

using namespace story;

DESCRIBE(ClassicCutScene1)
DESCRIBE(ClassicCutScene3)

void ClassicCutScene1::on_start() {
    // The answer is dropped, since both cases get the same chest.
    first_clear(game().optionData.ClassicCutscene1Showed, "Classic1");
    stage().SpawnChest();
}

void ClassicCutScene3::on_start() {
    first_clear(game().optionData.ClassicCutscene3Showed, "Classic3");
    stage().SpawnChest();
}
