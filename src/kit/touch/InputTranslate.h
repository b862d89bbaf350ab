#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Pellum::Framework {

/// Turns a drag that began off the interface into the world point to which its object would move, for a listener to
/// move it there. The listener's move is then smoothed.
class DragRelay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DragRelay>& type);

    float sensitivity = 1.0f;
    float damping = -1.0f;  ///< a second; below 0 a move shows at once
    float inertia = 0.0f;   ///< from 0 to 1: how much of the move goes on after the fingers lift

protected:
    void OnCreate() override;
    void Translate(const Engine::Signal<Engine::Vector3>& listeners);

private:
    Engine::Ref<Engine::Camera> _camera;
    Engine::Vector3 remainingTranslation;
};

class InputTranslate final : public DragRelay {
public:
    static void Describe(Engine::TypeBuilder<InputTranslate>& type);

    Engine::Signal<Engine::Vector3> OnTranslate;

protected:
    void OnFrame() override { Translate(OnTranslate); }
};

class InputHelper final : public Engine::Component {
public:
    static inline Engine::Signal<Engine::Vector3> OnTranslate;
};

class InputTranslatePhysics final : public DragRelay {
protected:
    void OnPhysicsStep() override { Translate(InputHelper::OnTranslate); }
};

}  // namespace Pellum::Framework
