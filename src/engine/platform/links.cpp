#include "engine/platform/links.h"

#include "engine/core/errors.h"

#include <SDL2/SDL_misc.h>
#include <algorithm>
#include <fmt/core.h>

namespace engine::links {
namespace {

std::function<bool(const std::string&)> other_browser;

bool is_web_address(const std::string& address) {
    const auto printable = [](char letter) { return letter > ' ' && letter <= '~'; };
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::all_of(address, printable);
}

} // namespace

bool open(const std::string& address) {
    const bool opened =
        is_web_address(address) && (other_browser ? other_browser(address) : SDL_OpenURL(address.c_str()) == 0);
    if (!opened) log_warning(fmt::format("the link '{}' could not be opened", address));
    return opened;
}

void set_browser(std::function<bool(const std::string&)> browser) {
    other_browser = std::move(browser);
}

} // namespace engine::links
