#include "game/cutscenes/endings/curtain.h"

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
