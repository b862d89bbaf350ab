#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Game::Cameras {

// Cameras that move their own object, and need no rig.

/// Shows one of several objects, and its name.
class CameraSwitch final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraSwitch>& type);

    Engine::List<Engine::Ref<Engine::SceneObject>> objects;
    Engine::Ref<Engine::Label> text;

    /// After the last comes the first.
    void NextCamera();

protected:
    void OnEnable() override { ShowName(); }

private:
    void ShowName();

    int currentActiveObject = 0;
};

/// Flies by the mouse and the movement keys: Q and E go up and down, Shift is fast, Ctrl slow, and End frees the mouse.
class ExtendedFlycam final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ExtendedFlycam>& type);

    float cameraSensitivity = 90.0f;  ///< degrees a second for a unit of mouse movement
    float climbSpeed = 4.0f;          ///< metres a second
    float normalMoveSpeed = 10.0f;
    float slowMoveFactor = 0.25f;
    float fastMoveFactor = 3.0f;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    float MoveSpeed() const;

    float rotationX = 0.0f;  ///< degrees to the right
    float rotationY = 0.0f;  ///< degrees up
};

/// Turns its object about the vertical while the left mouse button is held.
class CameraOrbit final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraOrbit>& type);

    float xSpeed = 120.0f;  ///< degrees for a unit of mouse movement

protected:
    void OnStart() override;
    void OnAfterFrame() override;

private:
    float yAngle = 0.0f;            ///< degrees about the vertical
    Engine::Vector3 defaultAngles;  ///< the pose it started in
};

}  // namespace Game::Cameras
