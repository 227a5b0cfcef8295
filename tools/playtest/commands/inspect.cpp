// Commands that show what is there.

#include "engine/content/library.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

using namespace engine;

// An inactive object ends its branch: neither it nor its children are printed, even if those are
// active themselves.
void print_tree(Driver& driver, const Object& object, int depth) {
    if (!object.active()) return;
    // The empty string padded to twice the depth makes the indent, four spaces for a grandchild of
    // the root.
    std::string text =
        fmt::format("{:{}}{} ({:.1f}, {:.1f})", "", 2 * depth, object.name(), object.position().x, object.position().y);
    for (const auto& component : object.components()) text += fmt::format(" {}", component->type().name);
    driver.print(text);
    for (const Object* child : object.children()) print_tree(driver, *child, depth + 1);
}

const Command tree("tree", [](Driver& driver, Line&) {
    for (const Object* root : world::roots()) print_tree(driver, *root, 0);
});

const Command shot("shot", [](Driver&, Line& line) { save_screenshot(line.word()); });

// Gathers the errors of content and pictures and prints them all before it fails, so that one run
// shows everything there is to mend.
const Command verify("verify", [](Driver& driver, Line&) {
    std::vector<std::string> errors = content::verify();
    for (std::string& error : undrawable_pictures()) errors.push_back(std::move(error));
    for (const std::string& error : errors) driver.print(error);
    if (!errors.empty()) throw Failure(fmt::format("the content has {} error(s)", errors.size()));
});

} // namespace
} // namespace playtest
