#pragma once

#include "game/prelude.h"

/// What the closing scenes share: their cover, their logos, their shakes and the way they leave.
namespace endings {

/// Switches a full-screen cover on and fades it to an alpha.
Tween fade_cover(const Ref<Image>& cover, float alpha, float time);
/// Fades pictures and words in or out together.
void fade_all(const List<Ref<Image>>& images, const List<Ref<Text>>& texts, float alpha, float time);
/// The two closing pictures rise into view one after the other, drift down, and the logos fade in after them.
/// Make the routine in a statement of its own and await it in the next.
Routine closing_titles(Ref<Sprite> first, Ref<Sprite> second, List<Ref<Image>> images, List<Ref<Text>> texts);
/// A shake of a camera's holder, as the closing scenes give it: ten jolts a second, fading out, never in depth.
Tween shake(Target holder, float time, float strength);
/// Back to the normal speed, unpaused, and on to a scene by index.
void leave_for(int scene);
/// The same, by an offset from this scene.
void leave_by(int offset);

} // namespace endings
