#pragma once

#include <functional>
#include <string>

namespace engine::links {

// Opens an http or https address in the browser, and answers whether it did. Any other address is refused.
bool open(const std::string& address);

// Opens a page that ships with the game, such as "README.md", which the build puts beside the programs: the browser
// gets the file's address. A name that leaves the programs' folder, or a file that isn't there, is refused.
bool open_page(const std::string& name);

// Puts something else in the place of the system's browser; empty brings that back.
void set_browser(std::function<bool(const std::string& address)> browser);

} // namespace engine::links
