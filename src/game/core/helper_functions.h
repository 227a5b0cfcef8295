#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

struct HelperFunctions {
    /// There, and switched on itself (whatever its parents are).
    static bool NotNullAndEnabled(const Object* object) { return object && object->active_self(); }
    /// -1 or +1, as likely: which way a shake or a spin goes.
    static int OneOrMinusOne() { return dice::whole(0, 2) * 2 - 1; }

    /// Every image and text of an object and its children, at once: how menus dim what can't be had.
    static void SetAlpha(Object& root, float alpha) {
        for (const Ref<Image>& image : root.get_in_children<Image>()) image->color.a = alpha;
        for (const Ref<Text>& label : root.get_in_children<Text>()) label->color.a = alpha;
    }
};
