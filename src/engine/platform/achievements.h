#pragma once

#include <string>

// The game services' achievements: here kept in the store, with a sign-in that asks nothing.
namespace engine::achievements {

// There is somewhere to keep them.
bool available();
bool signed_in();
void sign_in();

// Progress is in percent and never goes back. Nothing is kept while signed out.
void report(const std::string& id, int progress);
bool unlocked(const std::string& id);

// The game draws the list itself, for as long as `list_shown` says so.
void show_list();
void close_list();
bool list_shown();

} // namespace engine::achievements
