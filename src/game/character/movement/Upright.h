#pragma once

#include "engine/scene/Transform.h"

namespace Game::Character {

/// Takes the pitch and roll out of a body, and keeps its heading.
inline void SetUpright(Engine::Transform& body) {
    body.SetEulerAngles({0.0f, body.EulerAngles().y, 0.0f});
}

/// Turns a body, upright, to the horizontal part of a direction. One without such a part changes nothing.
inline void FaceUpright(Engine::Transform& body, Engine::Vector3 direction) {
    const Engine::Vector3 heading = direction.WithY(0.0f).Normalized();
    if (heading != Engine::Vector3::Zero) {
        body.SetForward(heading);
    }
}

}  // namespace Game::Character
