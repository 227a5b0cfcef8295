/*
 * Keeps each achievement's percentage in the store under a prefixed key, beside two flags for the
 * sign-in and the list, which a world reset clears.
 */
#include "engine/platform/achievements.h"

#include "engine/platform/store.h"
#include "engine/scene/world.h"

namespace engine::achievements {
namespace {

constexpr int complete = 100;

bool player_signed_in = false;
bool showing_list = false;

const world::System sign_out(world::Phase::Reset, [] { player_signed_in = showing_list = false; });

std::string key_of(const std::string& id) {
    return "Achievements/" + id;
}

} // namespace

bool available() {
    return store::is_open();
}
bool signed_in() {
    return player_signed_in;
}
void sign_in() {
    player_signed_in = available();
}

void report(const std::string& id, int progress) {
    // Only a rise is written: with 40 stored, a report of 30 or 40 changes nothing, and a first
    // report of 0 leaves no key.
    if (signed_in() && progress > store::get_int(key_of(id), 0)) store::set_int(key_of(id), progress);
}

bool unlocked(const std::string& id) {
    return store::get_int(key_of(id), 0) >= complete;
}

void show_list() {
    showing_list = signed_in();
}
void close_list() {
    showing_list = false;
}
bool list_shown() {
    return showing_list;
}

} // namespace engine::achievements
