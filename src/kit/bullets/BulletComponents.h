/*
 * Sets the contracts between a bullet and the components that give it movement, damage and
 * reactions to its life. Each moment has its own interface, so a component implements just those
 * it needs. Awakening comes first and hands over the bullet, which the base component keeps for
 * later calls. Where an object has no movement or damage component, a twin fills the place, so the
 * bullet's two references are set either way.
 */
#pragma once

#include "engine/scene/Component.h"
#include "kit/actor/Contracts.h"

namespace Pellum::Framework {

/// A bullet's events. The kit neither raises nor hears them.
struct BulletAction {
    Engine::Signal<bool> OnSetMove;
};

class IBulletMovementComponent {
public:
    virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;

    /// Only a flag: it stops no move.
    virtual bool Locked() const = 0;
    virtual void Lock(bool locked) = 0;

    /// The first takes the speed as metres a second, the second as seconds.
    virtual Engine::Tween MoveTweeningBaseSpeed(Engine::Vector3 position, std::function<void()> done,
                                                Engine::Ease ease) = 0;
    virtual Engine::Tween MoveTweening(Engine::Vector3 position, std::function<void()> done, Engine::Ease ease) = 0;
};

class IBulletDamageComponent {
public:
    virtual float Damage() const = 0;
    virtual void SetDamage(float damage) = 0;
};

class IBullet {
public:
    bool IsActive = false;
    // The type is qualified because the member has the same name and would otherwise hide it
    // inside the class.
    Framework::BulletAction BulletAction;
    // `Bullet::OnCreate` sets this and the damage reference before it awakens the components,
    // which can therefore use both from `AwakeComponent` on.
    Engine::Ref<IBulletMovementComponent> BulletMovementComponent;
    Engine::Ref<IBulletDamageComponent> BulletDamageComponent;

    virtual Engine::Transform& Trans() const = 0;
};

// The moments of a bullet's life that it passes on to the components on its object.

class IAwakeBullet {
public:
    // Comes from the bullet's `OnCreate`, after its lists have been filled.
    virtual void AwakeComponent(IBullet& bullet) = 0;
};

class IEnableBullet {
public:
    virtual void EnableComponent(IBullet& bullet) = 0;
};

class IStartBullet {
public:
    virtual void StartComponent(IBullet& bullet) = 0;
};

class IUpdateBullet {
public:
    // Passes only the time. A component that needs the bullet here must have kept it from
    // `AwakeComponent`.
    virtual void UpdateComponent(float deltaTime) = 0;
};

class IDisableBullet {
public:
    virtual void DisableComponent(IBullet& bullet) = 0;
};

class IDestroyBullet {
public:
    // `Forward` skips a component whose reference is no longer set.
    virtual void DestroyComponent(IBullet& bullet) = 0;
};

class BaseBulletComponent : public Engine::Component, public IAwakeBullet {
public:
    // A subclass that overrides this must call it, or `_bullet` stays unset.
    void AwakeComponent(IBullet& bullet) override { _bullet = bullet; }

protected:
    Engine::Ref<IBullet> _bullet;
};

class BulletMovementComponent final : public BaseBulletComponent, public IBulletMovementComponent {
public:
    static void Describe(Engine::TypeBuilder<BulletMovementComponent>& type);

    float speed = 15.0f;

    float Speed() const override { return speed; }
    void SetSpeed(float value) override { speed = value; }
    bool Locked() const override { return locked; }
    void Lock(bool value) override { locked = value; }
    Engine::Tween MoveTweeningBaseSpeed(Engine::Vector3 position, std::function<void()> done,
                                        Engine::Ease ease) override;
    Engine::Tween MoveTweening(Engine::Vector3 position, std::function<void()> done, Engine::Ease ease) override;

private:
    bool locked = false;
    // The handle of the latest move; a new move overwrites it.
    Engine::Tween tween;
};

class BulletDamageComponent final : public BaseBulletComponent, public IBulletDamageComponent {
public:
    static void Describe(Engine::TypeBuilder<BulletDamageComponent>& type);

    // Stays zero until the field or `SetDamage` gives it a value, since `Bullet::Init` does not
    // pass its damage on.
    float damage = 0.0f;

    float Damage() const override { return damage; }
    void SetDamage(float value) override { damage = value; }
};

// Takes the place of a missing movement component. The lock works as usual, but reading or setting
// the speed and starting a move throw, so callers must not count on movement merely because the
// reference is set.
class NullBulletMovementComponent final : public BaseBulletComponent, public IBulletMovementComponent {
public:
    float Speed() const override { throw NotImplemented(); }
    void SetSpeed(float) override { throw NotImplemented(); }
    bool Locked() const override { return locked; }
    void Lock(bool value) override { locked = value; }
    Engine::Tween MoveTweeningBaseSpeed(Engine::Vector3, std::function<void()>, Engine::Ease) override {
        throw NotImplemented();
    }
    Engine::Tween MoveTweening(Engine::Vector3, std::function<void()>, Engine::Ease) override {
        throw NotImplemented();
    }

private:
    bool locked = false;
};

// Both calls throw, so a bullet whose damage is read or set needs a real damage component on its
// object.
class NullBulletDamageComponent final : public BaseBulletComponent, public IBulletDamageComponent {
public:
    float Damage() const override { throw NotImplemented(); }
    void SetDamage(float) override { throw NotImplemented(); }
};

}  // namespace Pellum::Framework
