/*
 * Feeds random input to the game, one action per call of `act`, which also draws the pause before
 * the next. Keys, pad controls and fingers are often left down between calls, so later actions
 * meet them held; `let_go` clears them all. Every choice comes from the one seeded `dice_`, so the
 * order of the draws is part of what a seed reproduces.
 */
#include "playtest/monkey/monkey.h"

#include "engine/input/feed.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"

namespace playtest {

using namespace engine;
namespace feed = input::feed;

namespace {

// Enter, Space, A and D stand here twice, so each is drawn 2 times in 20 and the others once.
constexpr std::array useful_keys{Key::A,     Key::D,     Key::Space, Key::Q,    Key::W,      Key::E,     Key::R,
                                 Key::F,     Key::G,     Key::Enter, Key::Left, Key::Right,  Key::Up,    Key::Down,
                                 Key::Enter, Key::Space, Key::A,     Key::D,    Key::Mouse1, Key::Escape};
constexpr std::array<glm::ivec2, 7> window_sizes{
    {{1920, 1080}, {1280, 720}, {2520, 1080}, {3840, 1080}, {1024, 768}, {720, 1280}, {320, 180}}};

} // namespace

vec2 Monkey::any_pixel() {
    const vec2 size = screen::size();
    // `x` is drawn in a statement of its own because C++ leaves the order of arguments open, and a
    // seed would then depend on the compiler. The range goes past the edges: at a width of 1920,
    // from about -38 to 1958.
    const float x = dice_.real(-0.02f, 1.02f);
    return vec2(x, dice_.real(-0.02f, 1.02f)) * size;
}

vec2 Monkey::tempting_pixel() {
    const std::vector<vec2> controls = inspection::press_points();
    return controls.empty() || one_in(5) ? any_pixel() : controls[std::size_t(dice_.whole(0, int(controls.size())))];
}

void Monkey::work_key(Key key) {
    const bool held = input::key_held(key);
    feed::key(key, !held);
    // Two presses in three end in the same frame; the rest stay down until this key is drawn again
    // or `let_go` is called.
    if (!held && !one_in(3)) feed::key(key, false);
}

void Monkey::work_pad() {
    const Pad control = Pad(dice_.whole(0, pad_count));
    const bool held = input::pad_value(control) != 0;
    feed::pad(control, held ? 0 : is_stick(control) ? dice_.real(-1, 1) : 1);
    if (!held && !is_stick(control) && !one_in(3)) feed::pad(control, 0);
}

void Monkey::work_finger() {
    const int finger = dice_.whole(0, int(fingers_down_.size()));
    // A reference, so that setting `down` below updates the record that decides between `Down` and
    // `Move` next time.
    bool& down = fingers_down_[std::size_t(finger)];
    const vec2 pixel = down ? any_pixel() : tempting_pixel();
    feed::touch(finger, pixel, down ? feed::Touch::Move : feed::Touch::Down);
    down = one_in(2);
    if (!down) feed::touch(finger, pixel, feed::Touch::Up);
}

void Monkey::let_go() {
    feed::focus_lost();
    feed::pad_unplugged();
    // Cleared along with the devices; otherwise the next touch of a finger would begin with
    // `Move`.
    fingers_down_ = {};
}

int Monkey::act() {
    // The limits add up: 28 in 100 for a useful key, 4 for any key, 22 for the pad, 18 each for
    // mouse and finger, and so on.
    const int roll = dice_.whole(0, 100);
    if (roll < 28) {
        work_key(pick(useful_keys));
    } else if (roll < 32) {
        work_key(Key(dice_.whole(1, key_count)));
    } else if (roll < 54) {
        work_pad();
    } else if (roll < 72) {
        // If the button is still held from before, this releases it at the new place, which makes
        // a drag.
        feed::mouse(tempting_pixel());
        work_key(Key::Mouse0);
    } else if (roll < 90) {
        work_finger();
    } else if (roll < 94) {
        feed::mouse(any_pixel());
        feed::wheel(float(dice_.whole(-3, 4)));
    } else if (roll < 96) {
        screen::set_size(pick(window_sizes));
    } else {
        let_go();
        // Half of the times that it lets go, it also leaves the game alone for 120 to 479 frames.
        if (roll >= 98) return dice_.whole(120, 480);
    }
    // Often in the very same frame or the next, which is where presses trip over each other.
    return one_in(4) ? dice_.whole(0, 2) : dice_.whole(2, 30);
}

} // namespace playtest
