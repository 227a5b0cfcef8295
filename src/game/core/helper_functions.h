#pragma once

#include "game/prelude.h"

struct HelperFunctions {
    /// Whether the object exists and its own switch is on.
    static bool NotNullAndEnabled(const Ref<Object>& object) { return object && object->active_self(); }
    static int OneOrMinusOne() { return dice::whole(0, 2) * 2 - 1; }
};
