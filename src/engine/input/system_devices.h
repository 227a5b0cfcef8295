#pragma once

#include <vector>

union SDL_Event;
struct SDL_Window;

namespace engine::input {

// The machine's keyboard, mouse, touch screen and pads. Lives as long as the window, which hands it every event.
class SystemDevices {
public:
    explicit SystemDevices(SDL_Window* window);
    ~SystemDevices();
    SystemDevices(const SystemDevices&) = delete;
    SystemDevices& operator=(const SystemDevices&) = delete;

    void handle(const SDL_Event& event);

private:
    void plug_in(int device_index);
    void unplug(int pad_id);

    SDL_Window* window_;
    std::vector<int> pad_ids_;
};

} // namespace engine::input
