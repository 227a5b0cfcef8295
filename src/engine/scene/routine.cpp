#include "engine/scene/lifecycle.h"

namespace engine {

/// One started routine, with the wait that it is in.
struct detail::Run {
    Run(Routine routine, Component& component)
        : root(std::move(routine)), waiting(root.frame_), owner(component), epoch(component.routine_epoch_) {}

    bool alive() const { return !ended && owner && owner.get()->routine_epoch_ == epoch; }
    bool due();
    static void resume(std::shared_ptr<Run> run);

    Routine root;
    std::coroutine_handle<> waiting;
    Ref<Component> owner;
    unsigned epoch;
    bool ended = false;

    Wait::Kind kind = Wait::Kind::GameTime;
    std::int64_t since_frame = 0;
    /// When the timed wait is up; `due_time` less the slack.
    double due_time = 0, due_exactly = 0;
    std::function<bool()> condition;
    /// Set while the routine runs on from a timed wait that has ended, until its next wait.
    bool after_timed_wait = false;
};

namespace {

using detail::Run;

/// Both in the order in which the waits began.
std::vector<std::shared_ptr<Run>> waiting_runs, end_of_frame_runs;
Run* running = nullptr;

/// Frame lengths don't add up exactly; without this a wait of whole frames would often take one more.
constexpr double slack = 1e-5;

void resume_due(std::vector<std::shared_ptr<Run>>& runs) {
    const std::size_t count = runs.size();
    std::size_t kept = 0;
    for (std::size_t next = 0; next < count; ++next) {
        std::shared_ptr<Run> run = std::move(runs[next]);
        if (!run->alive()) continue;
        if (run->due()) {
            run->after_timed_wait = run->kind == Wait::Kind::GameTime || run->kind == Wait::Kind::RealTime;
            Run::resume(std::move(run));
        } else
            runs[kept++] = std::move(run);
    }
    runs.erase(runs.begin() + long(kept), runs.begin() + long(count));
}

Routine call_later(float delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

} // namespace

bool Run::due() {
    if (kind == Wait::Kind::EndOfFrame) return true;
    if (since_frame == timing::frame_count()) return false;
    if (kind == Wait::Kind::GameTime) return timing::now() >= due_time;
    if (kind == Wait::Kind::RealTime) return timing::real_now() >= due_time;
    bool met = false, failed = true;
    owner->guarded([&] {
        met = condition();
        failed = false;
    });
    ended |= failed;
    return met;
}

void Run::resume(std::shared_ptr<Run> run) {
    Run* const outer = std::exchange(running, run.get());
    run->waiting.resume();
    running = outer;
    if (run->root.frame_.done()) {
        run->ended = true;
        run->owner->guarded([&] { run->root.await_resume(); });
    } else if (run->alive()) {
        (run->kind == Wait::Kind::EndOfFrame ? end_of_frame_runs : waiting_runs).push_back(std::move(run));
    }
}

bool Wait::await_ready() const {
    if (kind_ != Kind::Condition || !condition_()) return false;
    if (running) running->after_timed_wait = false;
    return true;
}

void Wait::await_suspend(std::coroutine_handle<> routine) {
    Run& run = *running;
    const bool timed = kind_ == Kind::GameTime || kind_ == Kind::RealTime;
    // A timed wait straight after another of its kind counts from when that one was due, so that a loop of short
    // waits keeps time however the frames fall. It still lasts a frame at least.
    const bool chained = timed && run.after_timed_wait && run.kind == kind_;
    const double now = kind_ == Kind::RealTime ? timing::real_now() : timing::now();
    run.waiting = routine;
    run.kind = kind_;
    run.since_frame = timing::frame_count();
    run.due_exactly = (chained ? std::min(run.due_exactly, now) : now) + duration_;
    run.due_time = run.due_exactly - slack;
    run.condition = std::move(condition_);
    run.after_timed_wait = false;
}

Wait seconds(float duration) {
    return {Wait::Kind::GameTime, duration};
}

Wait real_seconds(float duration) {
    return {Wait::Kind::RealTime, duration};
}

Wait next_frame() {
    return real_seconds(0);
}

Wait end_of_frame() {
    return {Wait::Kind::EndOfFrame, 0};
}

Wait until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait until_later(std::function<bool()> condition) {
    return {Wait::Kind::LaterCondition, 0, std::move(condition)};
}

bool RoutineHandle::running() const {
    const auto run = run_.lock();
    return run && run->alive();
}

void RoutineHandle::stop() {
    if (const auto run = run_.lock()) run->ended = true;
}

RoutineHandle Component::start(Routine routine) {
    if (!active()) {
        blame(GameError("a routine was started while the object is switched off"));
        return {};
    }
    const auto run = std::make_shared<Run>(std::move(routine), *this);
    Run::resume(run);
    return RoutineHandle(run);
}

RoutineHandle Component::after(float delay, std::function<void()> action) {
    return start(call_later(delay, std::move(action)));
}

void detail::resume_routines() {
    resume_due(waiting_runs);
}

void detail::resume_end_of_frame_routines() {
    resume_due(end_of_frame_runs);
}

void detail::drop_routines() {
    waiting_runs.clear();
    end_of_frame_runs.clear();
}

} // namespace engine
