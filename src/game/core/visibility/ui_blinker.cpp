/*
 * Gives all targets the one state startEnable, then inverts each of them every Time seconds, for
 * Loop flips or without end.
 */
#include "game/core/visibility/ui_blinker.h"

DESCRIBE(UIBlinker, startEnable, Time, Loop, objectToBlink, imageToBlink, textToBlink, spriteToBlink)

template <class Rule> void UIBlinker::ShowAll(Rule next) {
    const auto show = [&](const auto& graphics) {
        for (const auto& graphic : graphics) graphic->set_enabled(next(graphic->enabled()));
    };
    for (const Ref<Object>& target : objectToBlink) target->set_active(next(target->active_self()));
    show(imageToBlink);
    show(textToBlink);
    show(spriteToBlink);
}

Routine UIBlinker::Blinking() {
    ShowAll([this](bool) { return startEnable; });
    // With startEnable true, a Loop of 3 goes hidden, shown, hidden, so an odd count ends on the
    // opposite state.
    for (long long flips = 0; Loop == Tween::forever || flips < Loop; ++flips) {
        co_await seconds(Time);
        ShowAll(std::logical_not());
    }
}
