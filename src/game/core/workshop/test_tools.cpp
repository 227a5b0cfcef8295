/*
 * AnimationKeyTest polls its two keys each frame; the other two types have fields but no
 * behaviour.
 */
#include "game/core/workshop/test_tools.h"

#include "engine/input/input.h"

DESCRIBE(AnimationKeyTest, Anim)
DESCRIBE(TestManager, GameManagerTemplate, SpeedAcceleration, Area, selectedLevelNumber, ClassA, ClassB, UltimateMode,
         SetDifficulty, Difficulty, SetLimitBreakStats, Health, Power, Cooldown)
DESCRIBE(DevCommand, Alpha1Event, Alpha2Event, Alpha3Event, Alpha4Event, Alpha5Event, Alpha6Event, Alpha7Event,
         Alpha8Event, Alpha9Event, Alpha0Event)

void AnimationKeyTest::on_frame() {
    // Digit1 is tested first, so if both keys go down in one frame the tween pauses.
    if (input::key_pressed(Key::Digit1))
        Anim->pause();
    else if (input::key_pressed(Key::Digit2))
        Anim->play();
}
