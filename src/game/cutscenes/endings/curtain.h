#pragma once

#include "game/prelude.h"

/// What the closing scenes share: their cover, their logos, their shakes and the way they leave.
namespace endings {

/// Switches a full-screen cover on and fades it to an alpha.
Tween fade_cover(const Ref<Image>& cover, float alpha, float time);
/// Fades pictures and words in or out together.
void fade_all(const List<Ref<Image>>& images, const List<Ref<Text>>& texts, float alpha, float time);
/// A shake of a camera's holder, as the closing scenes give it: ten jolts a second, fading out, never in depth.
Tween shake(Target holder, float time, float strength);
/// Back to the normal speed, unpaused, and on to a scene by index.
void leave_for(int scene);
/// The same, by an offset from this scene.
void leave_by(int offset);

} // namespace endings
