/*
 * Queues what the feed functions report and applies it at the start of a frame, so that keys, pad
 * values and pointer positions hold still while the frame reads them. begin_frame saves the old
 * state, clears the one-frame flags, then applies reports in order until one answers false. That
 * report and those behind it wait for the next frame, so a press and release that arrive together
 * are still seen as two steps. The first pointer is the mouse and stays in the list; fingers come
 * and go after it.
 */
#include "engine/input/devices.h"

#include "engine/input/feed.h"
#include "engine/input/input.h"
#include "engine/input/on_screen.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <deque>
#include <utility>

namespace engine::input {
namespace {

// How far a trigger or stick must go to count as pushed.
constexpr float push_threshold = 0.5f;

struct State {
    // Each applies one report, or answers false when the report must wait for the next frame.
    std::deque<std::function<bool()>> reports;
    std::bitset<key_count> keys, keys_before;
    std::array<float, pad_count> pad{}, pad_before{};
    std::vector<Pointer> pointers{Pointer{}};
    float wheel = 0;
    bool any_key = false;
    bool mouse_used = false;
    Device last_device = Device::Keyboard;
};

State state;
// Outside State, so the handler survives reset.
std::function<void()> rumble;

constexpr std::size_t index(auto enumerator) {
    return static_cast<std::size_t>(enumerator);
}
bool pushed(float value) {
    return std::abs(value) >= push_threshold;
}

// The result points into a vector, so adding or erasing a pointer may leave it dangling.
Pointer* find_pointer(int id) {
    const auto found = std::ranges::find(state.pointers, id, &Pointer::id);
    return found == state.pointers.end() ? nullptr : &*found;
}

void set_held(Pointer& pointer, bool down) {
    pointer.held = down;
    pointer.pressed = down;
    pointer.released = !down;
}

void note_press(Device device) {
    state.any_key = true;
    state.last_device = device;
}

bool apply_key(Key key, bool down) {
    // A report that changes nothing, such as a key repeat, is used up without a new press.
    if (key == Key::None || key_held(key) == down) return true;
    // A key changes at most once a frame: after down and up in one batch, the up waits here.
    if (key_pressed(key) || key_released(key)) return false;
    state.keys[index(key)] = down;
    if (key == Key::Mouse0) {
        // The mouse button is both a key and the state of the first pointer, and both must change
        // together.
        set_held(state.pointers.front(), down);
        state.mouse_used |= down;
    }
    if (down) note_press(Device::Keyboard);
    return true;
}

bool apply_pad(Pad control, float value) {
    float& current = state.pad[index(control)];
    const bool flips = pushed(value) != pushed(current);
    // A button or trigger crosses the threshold at most once a frame. If it was 0 last frame and
    // 0.9 has been applied, a new 0 waits, while a move from 0.9 to 0.7 goes through. Sticks never
    // wait.
    if (flips && !is_stick(control) && pushed(current) != pushed(state.pad_before[index(control)])) return false;
    current = value;
    if (flips && pushed(value)) {
        state.last_device = Device::Pad;
        // Pushing a stick makes the pad the last device but is no key press.
        state.any_key |= !is_stick(control);
    }
    return true;
}

bool apply_mouse(glm::vec2 position) {
    Pointer& mouse = state.pointers.front();
    // A press or release is judged where it happened.
    if (mouse.pressed || mouse.released) return false;
    state.mouse_used |= mouse.position != position;
    mouse.position = position;
    return true;
}

bool apply_touch(int id, glm::vec2 position, feed::Touch phase) {
    Pointer* finger = find_pointer(id);
    if (finger && (finger->pressed || finger->released)) return false;
    if (!finger) {
        // A move or lift of an unknown finger, such as one still down after a reset, is dropped;
        // answering false would block the queue for good.
        if (phase != feed::Touch::Down) return true;
        finger = &state.pointers.emplace_back(Pointer{.id = id});
        set_held(*finger, true);
        note_press(Device::Touch);
    } else if (phase == feed::Touch::Up) {
        // A stick fires along its last held position, so that position needs a frame of its own.
        if (std::exchange(finger->position, position) != position) return false;
        set_held(*finger, false);
    }
    finger->position = position;
    return true;
}

bool release_pad() {
    bool done = true;
    // The &= runs apply_pad for every control even after one refuses. The report is then retried
    // whole, and controls already at 0 pass unchanged.
    for (int control = 0; control < pad_count; ++control) done &= apply_pad(static_cast<Pad>(control), 0);
    return done;
}

bool release_everything() {
    bool done = release_pad();
    for (int key = 0; key < key_count; ++key) done &= apply_key(static_cast<Key>(key), false);
    // Skips the mouse, which the Mouse0 key has just released. Passing the finger's own position
    // avoids the extra frame that a moved lift takes, and since the finger exists, the list being
    // walked doesn't grow.
    for (const Pointer& finger : pointers().subspan(1))
        if (finger.held) done &= apply_touch(finger.id, finger.position, feed::Touch::Up);
    for (Pointer& pointer : state.pointers) pointer.cancelled = pointer.released;
    return done;
}

} // namespace

void devices::begin_frame() {
    // Must be copied before any report is applied, because key_pressed and apply_key compare
    // against it.
    state.keys_before = state.keys;
    state.pad_before = state.pad;
    state.wheel = 0;
    state.any_key = state.mouse_used = false;
    // A lifted finger stays listed for the one frame that shows its release, and goes here.
    std::erase_if(state.pointers, [](const Pointer& pointer) { return pointer.id != Pointer::mouse && !pointer.held; });
    for (Pointer& pointer : state.pointers) {
        pointer.pressed = pointer.released = pointer.cancelled = false;
        // This runs before the reports, so a claim still holds in the frame of the release and
        // ends in the next.
        pointer.claimed &= pointer.held;
    }
    while (!state.reports.empty() && state.reports.front()()) state.reports.pop_front();
}

// Drops waiting reports too. A key that is physically down reads as up until it is reported down
// again.
void devices::reset() {
    state = {};
}
bool devices::mouse_used() {
    return state.mouse_used;
}

void feed::key(Key key, bool down) {
    state.reports.emplace_back([=] { return apply_key(key, down); });
}

void feed::pad(Pad control, float value) {
    state.reports.emplace_back([=] { return apply_pad(control, std::clamp(value, -1.f, 1.f)); });
}

void feed::mouse(glm::vec2 position) {
    state.reports.emplace_back([=] { return apply_mouse(position); });
}

void feed::wheel(float notches) {
    state.reports.emplace_back([=] {
        state.wheel += notches;
        return true;
    });
}

void feed::touch(int finger, glm::vec2 position, Touch phase) {
    state.reports.emplace_back([=] { return apply_touch(std::abs(finger), position, phase); });
}

void feed::pad_unplugged() {
    // Queued like any report, so that input from before the unplugging is applied first.
    state.reports.emplace_back(release_pad);
}
void feed::focus_lost() {
    state.reports.emplace_back(release_everything);
}
void feed::set_rumble(std::function<void()> handler) {
    rumble = std::move(handler);
}

// An id that is no longer listed is ignored.
void on_screen::claim(int pointer_id) {
    if (Pointer* pointer = find_pointer(pointer_id)) pointer->claimed = true;
}

bool key_held(Key key) {
    return state.keys.test(index(key));
}
bool key_pressed(Key key) {
    return key_held(key) && !state.keys_before.test(index(key));
}
bool key_released(Key key) {
    return !key_held(key) && state.keys_before.test(index(key));
}
float pad_value(Pad control) {
    return state.pad.at(index(control));
}
bool pad_pressed(Pad control) {
    // Uses push_threshold, not the lower dead zone of the named controls: a trigger at 0.3 holds
    // "Jump" but isn't pressed here.
    return pushed(pad_value(control)) && !pushed(state.pad_before[index(control)]);
}
bool any_key() {
    return state.any_key;
}
// The span views the live list, so take it anew each frame.
std::span<const Pointer> pointers() {
    return state.pointers;
}
glm::vec2 mouse_position() {
    return state.pointers.front().position;
}
float wheel() {
    return state.wheel;
}
Device last_device() {
    return state.last_device;
}

void vibrate() {
    if (rumble) rumble();
}

} // namespace engine::input
