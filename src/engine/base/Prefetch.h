#pragma once

#include <cstddef>

namespace Engine {

/// Starts to load the memory at an address that a walk reaches shortly, so that the wait for it overlaps the work
/// before. Nothing is read: any address will do, also that of an object that is gone.
inline void Prefetch(const void* address) {
    __builtin_prefetch(address);
}

/// The first two cache lines of an object, which hold the book-keeping of most.
inline void PrefetchObject(const void* address) {
    constexpr int CacheLine = 64;
    __builtin_prefetch(address);
    __builtin_prefetch(static_cast<const char*>(address) + CacheLine);
}

/// Every cache line of an object, for a walk that reads it from end to end.
template <typename Object>
inline void PrefetchWhole(const Object& object) {
    constexpr std::size_t CacheLine = 64;
    const char* start = reinterpret_cast<const char*>(&object);
    for (std::size_t offset = 0; offset < sizeof(Object); offset += CacheLine) {
        __builtin_prefetch(start + offset);
    }
    __builtin_prefetch(start + sizeof(Object) - 1);
}

}  // namespace Engine
