/*
 * Sets up the motion the duo scenes share: a line is switched on clear, then moved and faded by
 * two tweens together, while shakes use one fixed vibrato and randomness so that calls differ in
 * time and strength.
 */
#include "game/cutscenes/duo/duo_stagecraft.h"

#include "engine/render/sprite.h"
#include "engine/ui/text.h"

namespace duo {

// Kills the tweens still on the text first, so a fade-out left from the line before cannot pull
// this one back to clear.
void WorldLine::show(std::string line) const {
    tween::kill(text_);
    text_->set_active(true);
    text_->color.a = 0;
    text_->text = std::move(line);
}

void WorldLine::fade(float alpha, float time) const {
    tween::fade(text_, alpha, time);
}

void WorldLine::glide(bool sideways, float to, float alpha) const {
    if (sideways)
        tween::move_local_x(text_, to, 1);
    else
        tween::move_local_y(text_, to, 1);
    tween::fade(text_, alpha, 1);
}

Tween shake_turn(Target target, float time, float strength) {
    return tween::shake_rotation(target, {.strength = vec3(strength), .vibrato = 10, .randomness = 90}, time);
}

Tween shake_place(Target target, float time, float strength) {
    return tween::shake_position(target, {.strength = vec3(strength), .vibrato = 10, .randomness = 90}, time);
}

// Alpha is read at the call, so let a fade finish first, or the tint aims at a half-faded value.
void tint(const List<Ref<Sprite>>& sprites, Color color, float time) {
    for (const Ref<Sprite>& sprite : sprites) tween::color(sprite, color.with_alpha(sprite->color.a), time);
}

List<Ref<Sprite>> joined(const List<Ref<Sprite>>& first, const List<Ref<Sprite>>& second) {
    List<Ref<Sprite>> all = first;
    for (const Ref<Sprite>& sprite : second) all.push_back(sprite);
    return all;
}

} // namespace duo
