#pragma once

#include "engine/math/Vector.h"

namespace Engine::Physics {

constexpr Vector3 Gravity{0.0f, -9.81f, 0.0f};  ///< metres a second squared

}  // namespace Engine::Physics
