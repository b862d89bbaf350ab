#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game {

// What the tutorial overlay shows. Positions are pixels from the bottom left.

struct HandTutData {
    bool showHand = false;
};

struct TutorialContentData {
    std::string content;
    Engine::Vector2 position;
};

struct TapContinueData {
    std::function<void()> callback;
    Engine::Vector2 position;
};

enum class HoleMaskType { Circle, Retangle };

struct HoleMaskData {
    HoleMaskData() = default;
    HoleMaskData(float x, float y, float scaleX, float scaleY, HoleMaskType type, float seconds)
        : position{x, y}, scale{scaleX, scaleY}, holeMaskType(type), duration(seconds) {}
    HoleMaskData(Engine::Ref<Engine::Transform> around, float scaleX, float scaleY, HoleMaskType type, float seconds)
        : scale{scaleX, scaleY}, holeMaskType(type), duration(seconds), point(std::move(around)) {}

    Engine::Vector2 position;
    Engine::Vector2 scale = Engine::Vector2::One;  ///< to which the hole closes
    HoleMaskType holeMaskType = HoleMaskType::Circle;
    float duration = 0.0f;                 ///< seconds that closing takes
    Engine::Ref<Engine::Transform> point;  ///< in place of `position`

    Engine::Vector2 Position() const;
};

}  // namespace Game
