#pragma once

#include <string>

#include "engine/math/Quaternion.h"

namespace Engine {

enum class ChannelKind { Position, Rotation, Scale, Active, Member };

/// One thing that a clip can drive. Its value is always four numbers, of which it uses as many as it needs.
struct ClipChannel {
    std::string Path;  ///< of an object below the animator's; empty for that object itself
    ChannelKind Kind = ChannelKind::Rotation;
    std::string Member;  ///< "Class.Member" of one of the object's components

    auto operator<=>(const ClipChannel&) const = default;

    /// Small, and the same for equal channels, which is how clips agree on what they blend.
    int Number() const;
    static const ClipChannel& WithNumber(int number);
};

constexpr Vector4 ToChannelValue(Vector3 vector) {
    return {vector.x, vector.y, vector.z, 0.0f};
}

constexpr Vector4 ToChannelValue(Quaternion rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

constexpr Vector3 AsVector(Vector4 value) {
    return {value.x, value.y, value.z};
}

constexpr Quaternion AsRotation(Vector4 value) {
    return {value.x, value.y, value.z, value.w};
}

constexpr Vector4 WeightedSum(Vector4 first, float firstWeight, Vector4 second, float secondWeight) {
    return {first.x * firstWeight + second.x * secondWeight, first.y * firstWeight + second.y * secondWeight,
            first.z * firstWeight + second.z * secondWeight, first.w * firstWeight + second.w * secondWeight};
}

/// A rotation and its negative are the same, but only those of like sign can be added: -1 when these are unlike.
constexpr float SignToMatch(Vector4 rotation, Vector4 other) {
    return Math::Sign(Quaternion::Dot(AsRotation(rotation), AsRotation(other)));
}

}  // namespace Engine
