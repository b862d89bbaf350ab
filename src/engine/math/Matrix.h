#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/Pose.h"

namespace Engine {

/// Column-major, as OpenGL takes it. Only drawing needs matrices; everything else works on `Pose`s.
using Matrix4 = glm::mat4;

inline Matrix4 ToMatrix(const Pose& pose) {
    const auto column = [](Vector3 vector, float w) { return glm::vec4(vector.x, vector.y, vector.z, w); };
    return {column(pose.Rotation * Vector3::Right * pose.Scale.x, 0.0f),
            column(pose.Rotation * Vector3::Up * pose.Scale.y, 0.0f),
            column(pose.Rotation * Vector3::Forward * pose.Scale.z, 0.0f), column(pose.Position, 1.0f)};
}

}  // namespace Engine
