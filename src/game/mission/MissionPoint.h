#pragma once

#include "engine/math/Quaternion.h"

namespace Engine {
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Game::Mission {

/// A position with a way to face. Besides its fields, content may write a place of the city with an offset in metres
/// along the world's axes and a heading: `{"Place": "Plaza", "Offset": [0, 0, 5], "Facing": 180}`.
struct MissionPoint {
    static void Describe(Engine::TypeBuilder<MissionPoint>& type);

    Engine::Vector3 position;
    Engine::Quaternion rotation;
};

}  // namespace Game::Mission
