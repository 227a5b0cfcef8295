/*
 * Wraps a benchmark body in two world resets and turns a thrown exception or a reported error into
 * a skip, which adds to the failure count.
 */
#include "alone.h"

#include "engine/core/errors.h"
#include "engine/scene/world.h"

#include <exception>

namespace bench {

namespace {
bool quick_pass = false;
int failed = 0;
} // namespace

bool quick() {
    return quick_pass;
}

void set_quick(bool on) {
    quick_pass = on;
}

int failures() {
    return failed;
}

void run_alone(void (*body)(benchmark::State&), benchmark::State& state) {
    engine::world::reset();
    // Drops errors reported before the body starts, so that they are not blamed on it.
    engine::take_errors();
    try {
        body(state);
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
    engine::world::reset();
    if (const std::vector<std::string> errors = engine::take_errors(); !errors.empty() && !state.error_occurred())
        state.SkipWithError(errors.front().c_str());
    if (state.error_occurred()) ++failed;
}

} // namespace bench
