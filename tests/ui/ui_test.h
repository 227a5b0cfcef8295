/*
 * Gives tests a camera, a screen of fixed size and short ways to feed input. Points are in view
 * coordinates and are turned into pixels on the way in, so they go through the same hit tests as a
 * real finger.
 */
#pragma once

#include "engine/input/feed.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/focus.h"
#include "engine/ui/geometry.h"
#include "engine/ui/inspection.h"
#include "support/world_test.h"

/// A camera and a 16:9 screen, worked through real input.
class UiTest : public WorldTest {
protected:
    using Touch = input::feed::Touch;

    // The base class has emptied the world by now, so this camera is the only one.
    UiTest() {
        screen::set_size({1280, 720});
        camera = spawn("{at: [0, 0, -35], Camera: {}}");
    }
    ~UiTest() override { screen::set_size(size_before_); }

    /// Puts a screen canvas with these children into the world.
    static Ref<Object> show(const std::string& children) {
        // The children follow the colon directly, so the string must begin with a line break and
        // an indent.
        const Ref<Object> canvas = spawn("from: ui/canvas\nchildren:" + children);
        run_frames(2);
        return canvas;
    }
    template <class T> static Ref<T> part(std::string_view path) { return find_object(path)->get<T>(); }
    static vec2 centre(std::string_view path) { return centre_of(view_bounds(*find_object(path))); }
    static std::string focused() { return focus::current() ? focus::current()->name() : "nothing"; }

    static void touch(vec2 view_point, Touch phase, int finger = 0) {
        // A frame runs after each phase, so that a press and its release are seen apart.
        input::feed::touch(finger, view_to_pixel(view_point), phase);
        run_frames(1);
    }
    static void tap(vec2 view_point) {
        touch(view_point, Touch::Down);
        touch(view_point, Touch::Up);
    }
    static void set_key(Key key, bool down) {
        input::feed::key(key, down);
        run_frames(1);
    }
    static void press(Key key) {
        set_key(key, true);
        set_key(key, false);
    }

    Ref<Object> camera;

private:
    // Read before the constructor sets its own size.
    glm::ivec2 size_before_ = screen::size();
};
