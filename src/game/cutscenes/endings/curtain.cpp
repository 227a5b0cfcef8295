/*
 * Small helpers that start tweens for the closing scenes and hand over to another scene. The fades
 * and the shake return or finish at once while their tweens run on, so callers do the waiting;
 * closing_titles does its own. Both ways of leaving go through settle first.
 */
#include "game/cutscenes/endings/curtain.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/managers.h"

namespace endings {

Tween fade_cover(const Ref<Image>& cover, float alpha, float time) {
    cover->set_active(true);
    return tween::fade(cover, alpha, time);
}

void fade_all(const List<Ref<Image>>& images, const List<Ref<Text>>& texts, float alpha, float time) {
    tween::fade(images, alpha, time);
    tween::fade(texts, alpha, time);
}

// The parameters are taken by value because the routine outlives the call: its copies must last
// through the waits. Those add up to 17 seconds.
Routine closing_titles(Ref<Sprite> first, Ref<Sprite> second, List<Ref<Image>> images, List<Ref<Text>> texts) {
    first->set_active(true);
    tween::fade(first, 1, 2.5f);
    co_await seconds(3.5f);
    second->set_active(true);
    tween::fade(second, 1, 2.5f);
    co_await seconds(3.5f);
    tween::move_local_y(first, -10, 7.5f);
    tween::move_local_y(second, -10, 7.5f);
    co_await seconds(7.5f);
    fade_all(images, texts, 1, 2.5f);
    co_await seconds(2.5f);
}

Tween shake(Target holder, float time, float strength) {
    return tween::shake_position(holder, {.strength = {strength, strength, 0}, .vibrato = 10, .randomness = 90}, time);
}

namespace {
void settle() {
    game().FixGameSpeed();
    game().pauseTime = 1;
    game().RefreshTimeScale();
}
} // namespace

void leave_for(int scene) {
    settle();
    game().ChangeSceneTo(scene);
}

void leave_by(int offset) {
    settle();
    game().ChangeSceneBy(offset);
}

} // namespace endings
