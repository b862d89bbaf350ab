#pragma once

#include "engine/scene/Component.h"

namespace Game::Character {

/// Moves or turns transforms over a fixed time, in physics steps and after everything else that moves them.
/// Tweens of one transform run side by side. One whose transform is destroyed is dropped without its callback.
class Tweener final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Tweener>& type);

    using OnFinish = std::function<void()>;

    /// Made at first use.
    static Engine::Ref<Tweener> Instance();

    void MoveTo(Engine::Transform& transform, Engine::Vector3 targetPos, float time, OnFinish onFinish = {});
    void RotateTo(Engine::Transform& transform, Engine::Quaternion rotation, float time, OnFinish onFinish = {});

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    struct Tween {
        Engine::Ref<Engine::Transform> Transform;
        float Time = 0.0f;
        std::function<void(Engine::Transform&, float progress)> Update;
        OnFinish Callback;
        float Timeout = 0.0f;  ///< seconds so far
    };

    static inline Engine::Ref<Tweener> instance;

    Engine::List<Tween> tweens;
};

}  // namespace Game::Character
