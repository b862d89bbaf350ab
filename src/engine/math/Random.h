#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"

namespace Engine {

/// A seeded sequence of random numbers, the same on every machine.
/// Generators and drawing keep one of their own, so that they never disturb the game's.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : state(seed) {}

    std::uint32_t NextBits();

    /// From 0 to 1, both included.
    float Value();

    /// `top` is excluded; an empty range gives `bottom`.
    int Range(int bottom, int top);

    /// `top` is included.
    float Range(float bottom, float top) { return Math::LerpUnclamped(bottom, top, Value()); }

    bool Chance(float probability) { return probability >= 1.0f || Value() < probability; }
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

    /// One element of a `List`; throws for an empty one.
    template <class Items>
    decltype(auto) Pick(Items& items) {
        return items[Range(0, static_cast<int>(items.size()))];
    }

private:
    std::uint64_t state;
};

/// The one source that game rules draw from. Assign a new source to `Shared()` to reseed it.
namespace Random {

RandomSource& Shared();

inline float Value() {
    return Shared().Value();
}

inline int Range(int bottom, int top) {
    return Shared().Range(bottom, top);
}

inline float Range(float bottom, float top) {
    return Shared().Range(bottom, top);
}

}  // namespace Random

}  // namespace Engine
