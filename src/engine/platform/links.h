#pragma once

#include <functional>
#include <string>

namespace engine::links {

// Opens an http or https address in the browser, and answers whether it did. Any other address is refused.
bool open(const std::string& address);

// Puts something else in the place of the system's browser; empty brings that back.
void set_browser(std::function<bool(const std::string& address)> browser);

} // namespace engine::links
