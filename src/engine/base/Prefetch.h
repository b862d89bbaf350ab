#pragma once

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

}  // namespace Engine
