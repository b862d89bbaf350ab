/*
 * Replaces the global new and delete with malloc and free, and counts the allocations of each
 * thread separately.
 */
#include "bench/micro/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocationCount = 0;

}  // namespace

std::int64_t AllocationCount() {
    return allocationCount;
}

void* operator new(std::size_t size) {
    ++allocationCount;
    // malloc(0) may return null, which would pass here for exhausted memory.
    void* memory = std::malloc(size == 0 ? 1 : size);
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
