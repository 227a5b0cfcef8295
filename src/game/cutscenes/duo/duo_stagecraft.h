#pragma once

#include "game/prelude.h"

namespace engine {
class Sprite;
class Text;
} // namespace engine

/// What both scenes of the puppet circus do alike: lines that glide in the world, and puppets that shake and change
/// colour together.
namespace duo {

/// A story line in the world that slides or rises into place while it fades in, and away while it fades out.
class WorldLine {
public:
    explicit WorldLine(Ref<Text> text) : text_(text) {}

    /// Switches the text on with this line, clear until it comes in.
    void show(std::string line) const;
    void slide_in_x(float x) const { glide(true, x, 1); }
    void slide_out_x(float x) const { glide(true, x, 0); }
    void rise_in_y(float y) const { glide(false, y, 1); }
    void rise_out_y(float y) const { glide(false, y, 0); }
    /// Fades the line to an alpha.
    void fade(float alpha, float time) const;

private:
    void glide(bool sideways, float to, float alpha) const;
    Ref<Text> text_;
};

/// A turn or a jolt on all three axes, fading out.
Tween shake_turn(Target target, float time, float strength);
Tween shake_place(Target target, float time, float strength);
/// Eases sprites to a colour, each keeping its own alpha.
void tint(const List<Ref<Sprite>>& sprites, Color color, float time);
List<Ref<Sprite>> joined(const List<Ref<Sprite>>& first, const List<Ref<Sprite>>& second);

} // namespace duo
