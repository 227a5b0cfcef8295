/*
 * Keeps the running tweens and moves them on. The list `tweens` owns each `State`, while `Tween`
 * handles only hold weak pointers, so dropping a handle doesn't stop its tween. `update_tweens`
 * gives elapsed time to `advance`, which works out the pass and the progress within it; `write`
 * eases that and calls the closure, and `finish` ends the tween. Ended states stay in the list
 * until an update outside the physics step removes them, so handles check `alive()` as well as the
 * pointer.
 */
#include "engine/tween/tween.h"

#include "engine/scene/lifecycle.h"

#include <fmt/core.h>

namespace engine {

struct Tween::State {
    AnyRef target;
    Apply apply;
    float duration = 0, delay = 0, speed = 1;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    Loop style = Loop::Restart;
    int passes = 1, passes_done = 0;
    bool real_time = false, on_step = false, paused = false, begun = false, ended = false;
    std::function<void()> on_pass, on_complete;

    bool alive() const { return !ended && target; }

    // A backward pass flips the time before easing, so it retraces the way out: 0.25 into pass 1
    // gives `eased(0.75)`. Incremental loops add the earlier passes: half way through pass 2 gives
    // 2 plus `eased(0.5)`.
    void write(int pass, float t) {
        const bool backward = style == Loop::BackAndForth && pass % 2 == 1;
        const float earlier = style == Loop::Incremental ? float(pass) : 0;
        apply(earlier + eased(ease, backward ? 1 - t : t), !std::exchange(begun, true));
    }

    void finish() {
        // Set before the callbacks run, so a `complete()` or `kill()` from inside one does nothing
        // and can't recurse.
        ended = true;
        // Two passes back and forth end on pass 1 run backward, which is the start value. An
        // endless tween ends the pass it is in. A tween with no duration has already written its
        // value in the constructor.
        if (duration > 0) write(passes > 0 ? passes - 1 : passes_done, 1);
        if (on_pass) on_pass();
        if (on_complete) on_complete();
    }

    void advance(float seconds) {
        // Speed scales the delay too: at speed 2, a delay of 1 is over in half a second.
        elapsed += seconds * speed;
        // While the clock stands still nothing is written, but a tween without duration can still
        // finish.
        if (elapsed < delay || (seconds == 0 && duration > 0)) return;
        if (duration <= 0) return finish();
        // Frame lengths don't add up exactly; the slack lets a tween land on the frame that its time is up.
        const double progress = (elapsed - delay) / duration;
        if (passes >= 0 && elapsed - delay + 1e-5 >= double(duration) * passes) return finish();
        // With a duration of 0.5 and no delay, 1.2 seconds are a progress of 2.4: pass 2, 0.4 of
        // the way.
        const int pass = int(progress);
        write(pass, float(progress - pass));
        // A long frame may cross several passes, and each gets its call unless a callback ends the
        // tween. The last pass is reported by `finish`.
        for (; passes_done < pass && alive(); ++passes_done)
            if (on_pass) on_pass();
    }
};

namespace {
/// Oldest first, so the newest tween of a property writes last.
std::vector<std::shared_ptr<Tween::State>> tweens;
} // namespace

Tween::Tween(Target target, float duration, Apply apply) {
    const auto state =
        std::make_shared<State>(State{.target = &*target, .apply = std::move(apply), .duration = duration});
    // The value is there as soon as the call returns, whatever delay is chained on later. The
    // callbacks wait for an update, as they are not set yet.
    if (duration <= 0) state->write(0, 1);
    tweens.push_back(state);
    state_ = state;
}

template <class Change> Tween Tween::with(Change change) const {
    if (const auto state = state_.lock(); state && state->alive()) change(*state);
    return *this;
}

Tween Tween::ease(Ease ease) const {
    return with([&](State& state) { state.ease = ease; });
}

Tween Tween::delay(float seconds) const {
    return with([&](State& state) { state.delay = seconds; });
}

Tween Tween::loops(int passes, Loop style) const {
    return with([&](State& state) {
        state.passes = passes == 0 ? 1 : passes;
        state.style = style;
    });
}

Tween Tween::real_time(bool on) const {
    return with([&](State& state) { state.real_time = on; });
}

Tween Tween::on_physics_step(bool on) const {
    return with([&](State& state) { state.on_step = on; });
}

Tween Tween::speed(float time_scale) const {
    // A negative scale becomes 0, which holds the tween in place without ending it.
    return with([&](State& state) { state.speed = std::max(time_scale, 0.0f); });
}

Tween Tween::on_pass(std::function<void()> action) const {
    return with([&](State& state) { state.on_pass = std::move(action); });
}

Tween Tween::on_complete(std::function<void()> action) const {
    return with([&](State& state) { state.on_complete = std::move(action); });
}

bool Tween::alive() const {
    const auto state = state_.lock();
    return state && state->alive();
}

void Tween::pause() const {
    with([](State& state) { state.paused = true; });
}

void Tween::play() const {
    with([](State& state) { state.paused = false; });
}

void Tween::rewind() const {
    with([](State& state) {
        // A tween that hasn't begun has no start value to return to. `begun` stays set, so the old
        // start is kept for the next play, and the delay is waited out again.
        if (state.begun) state.write(0, 0);
        state.elapsed = state.passes_done = 0;
        state.paused = true;
    });
}

void Tween::complete() const {
    with([](State& state) { state.finish(); });
}

void Tween::kill() const {
    // No last write and no callbacks, unlike `complete()`.
    with([](State& state) { state.ended = true; });
}

Wait Tween::operator co_await() const {
    // The wait holds a weak pointer, so it doesn't keep the tween; an empty handle counts as
    // ended.
    return until([state = state_] {
        const auto alive = state.lock();
        return !alive || !alive->alive();
    });
}

float Tween::time_scale() const {
    const auto state = state_.lock();
    return state ? state->speed : 0;
}

void tween::kill_transform(Target target) {
    // Transform tweens are made with the object itself as target and the others with a component,
    // which is what tells them apart. The state is only marked, so this may be called from a
    // callback while the list is being walked.
    for (const auto& state : tweens)
        if (state->target && state->target.node() == &target->object()) state->ended = true;
}

void tween::kill(Target target) {
    for (const auto& state : tweens)
        if (state->target && &state->target.node()->object() == &target->object()) state->ended = true;
}

void detail::update_tweens(bool on_step) {
    const float game_seconds = timing::delta(), real_seconds = on_step ? timing::step_length : timing::frame_length;
    // Callbacks may add tweens; those begin with the next update.
    for (std::size_t next = 0, count = tweens.size(); next < count; ++next) {
        Tween::State& state = *tweens[next];
        if (state.on_step != on_step || state.paused || !state.alive()) continue;
        try {
            state.advance(state.real_time ? real_seconds : game_seconds);
        } catch (const std::exception& error) {
            // A tween that throws is ended, so it reports once and the others go on.
            state.ended = true;
            report_error(fmt::format("a tween on {}: {}", state.target.node()->path(), error.what()));
        }
    }
    if (!on_step) std::erase_if(tweens, [](const auto& state) { return !state->alive(); });
}

void detail::drop_tweens() {
    // Neither values nor callbacks are touched; remaining handles simply count as ended.
    tweens.clear();
}

} // namespace engine
