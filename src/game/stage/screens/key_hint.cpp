/*
 * Writes the name of an input's key or pad button on a cap and fits the cap to it. This is redone
 * every frame, so a change of device or binding shows without being announced.
 */
#include "game/stage/screens/key_hint.h"

#include "engine/input/input.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

DESCRIBE(KeyHint, control, cap, label)

namespace {

constexpr float cap_margin = 28, least_cap_width = 52;

std::string KeyName(const input::Binding& binding) {
    // Uses the first key of each direction, the negative one in front: keys A and D read "A  D".
    const auto name = [](Key key) { return std::string(key == Key::Escape ? "Esc" : name_of(key)); };
    const std::string key = name(binding.keys.front());
    return binding.negative_keys.empty() ? key : name(binding.negative_keys.front()) + "  " + key;
}

std::string PadName(const input::Binding& binding) {
    return text::get(fmt::format("GameUI/Pad{}", name_of(binding.pad.front())));
}

} // namespace

std::string KeyHint::NameOf(const std::string& control) {
    const input::Binding& binding = input::binding(control);
    return input::last_device() == input::Device::Pad ? PadName(binding) : KeyName(binding);
}

void KeyHint::on_frame() {
    cap->set_active(input::last_device() != input::Device::Touch);
    label->text = NameOf(control);
    // A label 100 wide gets a cap of 128; one 10 wide would get 38, and is raised to 52.
    cap->get<Rect>()->size.x = std::max(least_cap_width, label->preferred_size().x + cap_margin);
}
