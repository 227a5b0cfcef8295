#pragma once

#include "engine/core/errors.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;

/// One behaviour of an object. Its source file says `DESCRIBE(Name, fields and methods...)`.
class Component : public Node {
public:
    bool enabled() const { return enabled_; }
    /// Disabling stops its callbacks, not its routines.
    void set_enabled(bool on);
    /// Enabled, and on an active object.
    bool live() const { return live_; }

    /// Runs the routine up to its first wait. It ends for good when the object goes off, and never starts while it is.
    RoutineHandle start(Routine routine);
    void stop_routines() { ++routine_epoch_; }
    /// Calls an action after some game time, as a routine of this component.
    RoutineHandle after(float delay, std::function<void()> action);

    /// Runs something on this component's behalf: an error in it is reported under its name and goes no further.
    template <class Action> void guarded(Action&& action) {
        try {
            action();
        } catch (const std::exception& error) {
            blame(error);
        }
    }

    /// Inside the clone or first activation, with all settings filled; also when the component is disabled.
    virtual void on_create() {}
    virtual void on_enable() {}
    /// Once, before its first frame, step or contact.
    virtual void on_start() {}
    virtual void on_step() { unused_ |= Step; }
    virtual void on_frame() { unused_ |= Frame; }
    virtual void on_after_frame() { unused_ |= AfterFrame; }
    virtual void on_disable() {}
    virtual void on_destroy() {}

    virtual void on_trigger_enter(Collider&) {}
    virtual void on_trigger_stay(Collider&) {}
    virtual void on_collision(Collider&) {}

private:
    friend struct Lifecycle;
    friend struct detail::Run;

    // A callback that isn't overridden says so on its first call, and is not called again.
    enum Callback : std::uint8_t { Step = 1, Frame = 2, AfterFrame = 4 };

    void blame(const std::exception& error) const;

    bool enabled_ = true, created_ = false, started_ = false, live_ = false;
    std::uint8_t unused_ = 0, listed_ = 0;
    int live_index_ = -1;
    unsigned routine_epoch_ = 0;
};

} // namespace engine
