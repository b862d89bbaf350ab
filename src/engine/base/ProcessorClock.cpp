#include "engine/base/ProcessorClock.h"

#include <ctime>

namespace Engine::ProcessorClock {

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace Engine::ProcessorClock
