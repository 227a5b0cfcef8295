#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct Run;
}

/// What a routine waits for. Made by the functions below, and used as `co_await seconds(1)`.
class [[nodiscard]] Wait {
public:
    enum class Kind { GameTime, RealTime, Condition, LaterCondition, EndOfFrame };

    Wait(Kind kind, float duration, std::function<bool()> condition = {})
        : kind_(kind), duration_(duration), condition_(std::move(condition)) {}

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> routine);
    void await_resume() const {}

private:
    Kind kind_;
    float duration_;
    std::function<bool()> condition_;
};

/// Game time. Like every timed wait it lasts at least one frame. One that follows straight on another timed wait of
/// the same clock counts from when that one was due, so that a loop of short waits keeps time at any frame rate.
Wait seconds(float duration);
Wait real_seconds(float duration);
Wait next_frame();
Wait end_of_frame();
/// Goes straight on if the condition holds already; otherwise it is asked once a frame.
Wait until(std::function<bool()> condition);
/// Like `until`, but first asked on the next frame.
Wait until_later(std::function<bool()> condition);

/// A coroutine of a component. `start` it to run it alongside, or `co_await` it to run it as a step of another.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct Return {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
                return ended.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
    }

private:
    friend struct detail::Run;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::Run> run) : run_(std::move(run)) {}

    bool running() const;
    /// Routines that it started go on.
    void stop();

private:
    std::weak_ptr<detail::Run> run_;
};

} // namespace engine
