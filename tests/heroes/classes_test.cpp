/*
 * Lets each class in turn play the first classic level on autoplay, which has to clear it.
 */
#include "support/stage_test.h"

namespace {

using Classes = StageTest;

TEST_F(Classes, EachClearsTheFirstLevelWithANewProfile) {
    for (int Class = 0; Class < int(characterClass::Length); ++Class) {
        SCOPED_TRACE(Class);
        choose(Area::Classic, 1);
        game().characterSlots[0]->Class = Class;
        play("scene 3\nautoplay 400 clear");
    }
}

} // namespace
