/*
 * Draws numbers, points and rotations from one 64-bit state. Each draw advances that state through
 * `NextBits`, so the order and number of calls decide every later result.
 */
#include "engine/math/Random.h"

namespace Engine {

std::uint32_t RandomSource::NextBits() {
    // SplitMix64. The standard distributions are avoided because their results differ between libraries.
    state += 0x9E3779B97F4A7C15;
    std::uint64_t bits = (state ^ (state >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float RandomSource::Value() {
    // A float holds whole numbers of 24 bits exactly, so both 0 and 1 can come out.
    constexpr std::uint32_t LargestExact = (1U << 24) - 1;
    return static_cast<float>(NextBits() & LargestExact) / static_cast<float>(LargestExact);
}

int RandomSource::Range(int bottom, int top) {
    const std::int64_t span = static_cast<std::int64_t>(top) - bottom;
    // Scales 32 random bits to the span without a modulo: bits of 0x80000000 with a span of 10
    // give 5. With `top` below `bottom` the steps count downwards.
    const auto steps = static_cast<std::int64_t>(NextBits() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(bottom + (span < 0 ? -steps : steps));
}

Vector2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.0f, 360.0f);
    // Area grows with the square of the radius, so the root keeps points from crowding the centre:
    // 0.25 gives radius 0.5.
    return Vector2{Math::Cos(angle), Math::Sin(angle)} * std::sqrt(Value());
}

Vector3 RandomSource::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomSource::OnUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so an even height gives even points.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 360.0f);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * Math::Cos(angle), height, radius * Math::Sin(angle)};
}

Quaternion RandomSource::Rotation() {
    const Quaternion look = Quaternion::LookRotation(OnUnitSphere());
    return look * Quaternion::AngleAxis(Range(0.0f, 360.0f), Vector3::Forward);
}

RandomSource& Random::Shared() {
    static RandomSource source;
    return source;
}

}  // namespace Engine
