#pragma once

#include "kit/actor/Receivers.h"
#include "kit/bullets/BulletComponents.h"

namespace Pellum::Framework {

/// A projectile built from the components on its object, as an actor is. Hitting and ending are left to the game.
class Bullet : public Engine::Component, public IBullet {
public:
    Engine::Ref<IActor> attacker;
    Engine::Ref<IActor> defender;
    Engine::Vector3 targetPosition;
    Engine::Vector3 direction;
    std::function<void()> onComplete;

    /// The damage is not kept.
    void Init(Engine::Ref<IActor> from, Engine::Ref<IActor> at, float damage);
    void Init(Engine::Ref<IActor> from, Engine::Ref<IActor> at, Engine::Vector3 heading);
    void Init(Engine::Vector3 target) { targetPosition = target; }
    void Init(Engine::Vector3 target, std::function<void()> completion);

    Engine::Transform& Trans() const override { return GetTransform(); }

protected:
    void OnCreate() override;
    void OnEnable() override { Forward(EnableComponents, &IEnableBullet::EnableComponent, *this); }
    void OnStart() override { Forward(StartComponents, &IStartBullet::StartComponent, *this); }
    void OnFrame() override;
    void OnDisable() override { Forward(DisableComponents, &IDisableBullet::DisableComponent, *this); }
    void OnDestroy() override { Forward(DestroyComponents, &IDestroyBullet::DestroyComponent, *this); }

private:
    Receivers<IAwakeBullet> AwakeComponents;
    Receivers<IEnableBullet> EnableComponents;
    Receivers<IStartBullet> StartComponents;
    Receivers<IUpdateBullet> UpdateComponents;
    Receivers<IDisableBullet> DisableComponents;
    Receivers<IDestroyBullet> DestroyComponents;
};

/// Flies forward and turns towards its target. It needs no `Bullet`.
class Bullet_HomingMissile final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Bullet_HomingMissile>& type);

    Engine::Ref<Engine::Transform> target;
    float speed = 5.0f;  ///< metres a second, and also the share of the turn that a second takes

    void Init(Engine::Ref<Engine::Transform> newTarget) { target = newTarget; }
    void Move() { isMove = true; }
    void Stop() { isMove = false; }

protected:
    void OnFrame() override;

private:
    bool isMove = false;
    Engine::Vector3 direction;
};

}  // namespace Pellum::Framework
