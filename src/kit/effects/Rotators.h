#pragma once

#include "engine/scene/Component.h"

namespace Pellum::Framework {

// Speeds are degrees a second about the local axes. An angle that reaches a full turn starts again at exactly 0.

class RotateFx final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RotateFx>& type);

    float speed = 50.0f;
    float z = 0.0f;

protected:
    void OnFrame() override;
};

class RotateConfigFx final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RotateConfigFx>& type);

    float speedX = 50.0f;
    float speedY = 50.0f;
    float speedZ = 50.0f;
    bool rotateX = false;
    bool rotateY = false;
    bool rotateZ = false;
    float x = 0.0f;  ///< the running angles
    float y = 0.0f;
    float z = 0.0f;

protected:
    void OnFrame() override;
};

/// The same, and it can turn on in a pause.
class RotateEffect final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RotateEffect>& type);

    float xSpeed = 50.0f;
    float ySpeed = 50.0f;
    float zSpeed = 50.0f;
    bool x = false;
    bool y = false;
    bool z = false;
    bool unscaleTime = false;
    float xValue = 0.0f;  ///< the running angles
    float yValue = 0.0f;
    float zValue = 0.0f;

protected:
    void OnFrame() override;
};

}  // namespace Pellum::Framework
