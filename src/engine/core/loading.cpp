/*
 * Keeps one atomic counter for each kind of Work, indexed by its enum value.
 */
#include "engine/core/loading.h"

#include <array>
#include <atomic>

namespace engine::loading {
namespace {

std::array<std::atomic<std::int64_t>, std::size_t(Work::Count)> counts{};

} // namespace

void count(Work work) {
    ++counts[std::size_t(work)];
}

std::int64_t done(Work work) {
    return counts[std::size_t(work)];
}

} // namespace engine::loading
