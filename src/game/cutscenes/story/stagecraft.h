#pragma once

#include "game/prelude.h"

class EventGoal;
enum class characterClass;

/// What story scenes do to the stage when they take it over, and when they give it back.
namespace story {

/// Waits for a member to be in play, stops it upright where it is or at `place`, and switches the status display off.
/// An aim in progress is dropped, and its slow motion with it.
Routine hold_member(Ref<Object> place = {});
/// Gives back control, the status display and the normal speed.
void release_member();
bool member_is(characterClass first, characterClass second);
/// Turns the member, if there is one, to an angle; 0 is upright.
void turn_head(float angle);

/// Removes the party's attacks and allies, and the crates.
void clean_field();
void remove_enemy_attacks();

/// Centres the camera in its rig, and gives the rig a new framing to glide to.
void frame(float zoom, float add_x, float add_y);
/// Aims the camera at a point whose local z is the zoom.
void frame(Ref<Object> point);

/// Fills the screen with a colour that fades away.
void flash(Color color, float time);
/// Switches the cover on and fades it to an alpha. A cover that was off starts from clear.
void fade_cover(float alpha, float time);
/// Switches the cover off, in the colour that the stage's own fades expect.
void restore_cover(Color original);

/// Announces a fake chest with its effect, and shows it where it stands.
Routine show_fake_chest(Ref<EventGoal> chest, Ref<Particles> effect);
/// The fake chest in the stage chest's place, or the stage chest itself if the treasure is owned already.
Routine offer_treasure(bool owned, Ref<EventGoal> chest, Ref<Particles> effect);

/// Sets a flag, and tells whether this was the first time.
inline bool first_time(bool& flag) {
    return !std::exchange(flag, true);
}
/// Sets a story flag of the settings, and saves them.
void mark_told(bool& flag);

/// Leave the scene, unpaused: for a scene index, or by an offset from this one.
void exit_to(int scene);
void exit_by(int offset);

} // namespace story
