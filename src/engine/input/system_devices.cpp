/*
 * Translates SDL events into calls on `feed`, so that nothing past this point deals with SDL's
 * codes, units or axis directions. `handle` picks the translation by event type; positions become
 * window pixels with y up, and sticks and triggers become fractions of their full range. Pads are
 * opened and closed as SDL announces them, and the list of open ones serves the rumble callback.
 * That callback refers to this object, so it is installed on construction and taken back on
 * destruction.
 */
#include "engine/input/system_devices.h"

#include "engine/input/feed.h"

#include <SDL2/SDL.h>
#include <limits>

namespace engine::input {
namespace {

// SDL's full strength is 0xFFFF, so this is about 69 percent; both motors get it.
constexpr Uint16 rumble_strength = 0xB000;
constexpr Uint32 rumble_milliseconds = 250;

Key key_at(SDL_Scancode code) {
    // Letters are consecutive in SDL and in `Key`, so the offset carries over: `SDL_SCANCODE_C`
    // lies 2 past `SDL_SCANCODE_A` and gives `Key::A` + 2, which is `Key::C`. Reordering the
    // letters in `Key` would break this.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
    // The same arithmetic holds for the digits, since SDL places 1 to 9 in a row and 0 after them.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_4)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + code - SDL_SCANCODE_1);
    switch (code) {
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    default: return Key::Other;
    }
}

Key mouse_button(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return Key::Mouse0;
    case SDL_BUTTON_RIGHT: return Key::Mouse1;
    case SDL_BUTTON_MIDDLE: return Key::Mouse2;
    default: return Key::Other;
    }
}

// Buttons without a counterpart in `Pad` give nothing and are dropped by `handle`, whereas unknown
// keys and mouse buttons still count as `Key::Other`.
std::optional<Pad> pad_button(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return Pad::South;
    case SDL_CONTROLLER_BUTTON_B: return Pad::East;
    case SDL_CONTROLLER_BUTTON_X: return Pad::West;
    case SDL_CONTROLLER_BUTTON_Y: return Pad::North;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Pad::LeftBumper;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Pad::RightBumper;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Pad::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Pad::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Pad::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Pad::Right;
    case SDL_CONTROLLER_BUTTON_START: return Pad::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return Pad::Select;
    default: return std::nullopt;
    }
}

void feed_pad_axis(const SDL_ControllerAxisEvent& event) {
    const float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return feed::pad(Pad::LeftX, value);
    // SDL's stick values grow downwards, while `Pad` has y up; the same goes for the right stick.
    case SDL_CONTROLLER_AXIS_LEFTY: return feed::pad(Pad::LeftY, -value);
    case SDL_CONTROLLER_AXIS_RIGHTX: return feed::pad(Pad::RightX, value);
    case SDL_CONTROLLER_AXIS_RIGHTY: return feed::pad(Pad::RightY, -value);
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return feed::pad(Pad::LeftTrigger, value);
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return feed::pad(Pad::RightTrigger, value);
    }
}

glm::vec2 pixel_size(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {width, height};
}

// The mouse reports in points, which on a dense screen are larger than pixels.
void feed_mouse(SDL_Window* window, int x, int y) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // In a window of 800 by 600 points drawn at 1600 by 1200 pixels, the mouse at (100, 50)
    // becomes (100, 550) after the flip and (200, 1100) in pixels. A window without a size would
    // mean a division by zero, so its report is dropped.
    if (width > 0 && height > 0) feed::mouse(glm::vec2(x, height - y) * pixel_size(window) / glm::vec2(width, height));
}

void feed_touch(SDL_Window* window, const SDL_TouchFingerEvent& event, feed::Touch phase) {
    // A laptop's touch pad reports fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger ids have 64 bits. Keeping the low 31 makes the id fit an `int` and never
    // negative, so it can't be mistaken for `Pointer::mouse`, which is -1.
    const auto finger = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
    // SDL gives touches as fractions of the window from the top left: y of 0.25 in a window 1000
    // pixels high becomes 750 from the bottom.
    feed::touch(finger, glm::vec2(event.x, 1 - event.y) * pixel_size(window), phase);
}

} // namespace

SystemDevices::SystemDevices(SDL_Window* window) : window_(window) {
    // Fingers and the mouse are told apart, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Pads that are already there announce themselves like new ones. If this fails there are simply no pads.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    feed::set_rumble([this] {
        for (const int id : pad_ids_)
            SDL_GameControllerRumble(SDL_GameControllerFromInstanceID(id), rumble_strength, rumble_strength,
                                     rumble_milliseconds);
    });
}

SystemDevices::~SystemDevices() {
    // The callback holds `this`, so it has to go before the object does.
    feed::set_rumble({});
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SystemDevices::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // While a key stays down the system sends further key-down events marked as repeats; only
        // the real change is passed on.
        if (!event.key.repeat) feed::key(key_at(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEMOTION: feed_mouse(window_, event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The position goes in ahead of the button, so the press belongs to the place of the click
        // even if no motion event led there.
        feed_mouse(window_, event.button.x, event.button.y);
        feed::key(mouse_button(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL: feed::wheel(event.wheel.preciseY); break;
    case SDL_FINGERDOWN: feed_touch(window_, event.tfinger, feed::Touch::Down); break;
    case SDL_FINGERMOTION: feed_touch(window_, event.tfinger, feed::Touch::Move); break;
    case SDL_FINGERUP: feed_touch(window_, event.tfinger, feed::Touch::Up); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const auto button = pad_button(event.cbutton.button))
            feed::pad(*button, event.type == SDL_CONTROLLERBUTTONDOWN ? 1.f : 0.f);
        break;
    case SDL_CONTROLLERAXISMOTION: feed_pad_axis(event.caxis); break;
    case SDL_CONTROLLERDEVICEADDED: plug_in(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: unplug(event.cdevice.which); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) feed::focus_lost();
        break;
    }
}

void SystemDevices::plug_in(int device_index) {
    // The added event carries a device index, which shifts as pads come and go, while the removed
    // event carries the instance id. The lasting instance id is therefore the one kept.
    if (SDL_GameControllerOpen(device_index)) pad_ids_.push_back(SDL_JoystickGetDeviceInstanceID(device_index));
}

void SystemDevices::unplug(int pad_id) {
    // A pad that could not be opened was never listed, so there is nothing to close or let go.
    if (std::erase(pad_ids_, pad_id) == 0) return;
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(pad_id));
    // Reports carry no pad id, so what this pad held can't be told from what another one holds.
    feed::pad_unplugged();
}

} // namespace engine::input
