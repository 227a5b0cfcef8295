/*
 * Checks a web address or the name of a page and hands it to the system's browser through SDL, or
 * to the replacement from `set_browser`. Pages become escaped file addresses first. Refusal and
 * failure end alike, in a warning and false.
 */
#include "engine/platform/links.h"

#include "engine/core/errors.h"

#include <SDL2/SDL_misc.h>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fmt/core.h>

namespace engine::links {
namespace {

std::function<bool(const std::string&)> other_browser;

bool is_web_address(const std::string& address) {
    // Spaces, control characters and bytes beyond ASCII fail this whether `char` is signed or not.
    const auto printable = [](char letter) { return letter > ' ' && letter <= '~'; };
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::all_of(address, printable);
}

std::string file_address(const std::filesystem::path& path) {
    // Letters, digits and the path's own marks stay; everything else is escaped, so the address stays one word.
    std::string address = "file://";
    // Unsigned, because `std::isalnum` isn't defined for negative characters. A space becomes %20.
    for (const unsigned char letter : path.string()) {
        if (std::isalnum(letter) || std::string_view("/-._~").find(char(letter)) != std::string_view::npos)
            address += char(letter);
        else
            address += fmt::format("%{:02X}", letter);
    }
    return address;
}

bool hand_over(const std::string& address) {
    return other_browser ? other_browser(address) : SDL_OpenURL(address.c_str()) == 0;
}

} // namespace

bool open_page(const std::string& name) {
    namespace fs = std::filesystem;
    // Normalising brings hidden steps upwards to the front: "docs/../../x" becomes "../x" and is
    // refused, while "docs/../README.md" becomes "README.md".
    const fs::path relative = fs::path(name).lexically_normal();
    // The test for an empty name comes first, as an empty path has no first part to look at.
    const bool inside = !name.empty() && relative.is_relative() && *relative.begin() != "..";
    const fs::path page = fs::read_symlink("/proc/self/exe").parent_path() / relative;
    std::error_code missing;
    const bool opened = inside && fs::is_regular_file(page, missing) && hand_over(file_address(page));
    if (!opened) log_warning(fmt::format("the page '{}' could not be opened", name));
    return opened;
}

bool open(const std::string& address) {
    const bool opened = is_web_address(address) && hand_over(address);
    if (!opened) log_warning(fmt::format("the link '{}' could not be opened", address));
    return opened;
}

void set_browser(std::function<bool(const std::string&)> browser) {
    other_browser = std::move(browser);
}

} // namespace engine::links
