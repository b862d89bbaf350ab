#pragma once

#include <chrono>

namespace Pellum::Framework {

/// A stopwatch to read in a debugger.
struct CodeSpeed {
    using Clock = std::chrono::steady_clock;

    static inline Clock::time_point started;
    static inline Clock::duration elapsed{};

    static void StartCode() {
        elapsed = {};
        started = Clock::now();
    }
    static void EndCode() { elapsed = Clock::now() - started; }
    static void EndCodeToMilisecond() { EndCode(); }
};

}  // namespace Pellum::Framework
