#pragma once

#include <cstdint>

/// How often this thread has allocated with `new` so far, for benchmarks whose target is "never".
std::int64_t AllocationCount();
