/*
 * Reads a POSIX processor-time clock and joins its two fields into seconds: 2 s and 500,000,000 ns
 * give 2.5.
 */
#include "engine/base/ProcessorClock.h"

#include <ctime>

namespace Engine::ProcessorClock {

namespace {

double SecondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

double ThreadSeconds() {
    return SecondsOf(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessSeconds() {
    return SecondsOf(CLOCK_PROCESS_CPUTIME_ID);
}

}  // namespace Engine::ProcessorClock
