#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RigidBody;
}  // namespace Engine

namespace Game::Character {
class HitEntity;
}  // namespace Game::Character

namespace Game::Tools {

// For developers' own scenes. No shipped scene holds any of these: some erase the saved game.

class PreferenceWiper final : public Engine::Component {
protected:
    void OnStart() override;
};

class ClearPrefsButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ClearPrefsButton>& type);

    void Click();
};

/// Keeps the interface busy: a message a second, and two spinning widgets.
class TestUI final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TestUI>& type);

    Engine::Ref<Engine::Transform> UIObject;
    Engine::Ref<Engine::Transform> UIObjectOnCanvas;
    bool work = false;
    bool rotate = false;
    bool rotateCanvas = false;
    float timer = 0.0f;  ///< seconds to the next message

    void Work() { work = !work; }
    void Rotate() { rotate = !rotate; }
    void RotateCanvas() { rotateCanvas = !rotateCanvas; }

protected:
    void OnFrame() override;
};

/// Heads for a target: its own object in every frame, or a body in every physics step.
class PlayerTesting final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayerTesting>& type);

    Engine::Ref<Engine::RigidBody> rb;
    Engine::Ref<Engine::Transform> target;
    float speed = 2.0f;  ///< metres a second
    bool isRb = false;

protected:
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    Engine::Vector3 Stride() const;
};

/// Hurts or fells someone on request.
class TestsHelper final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TestsHelper>& type);

    Engine::Ref<Character::HitEntity> CurrentHitEntity;  ///< the hero, unless set
    float dmg = 0.0f;
    bool damage = false;  ///< ticked: hurts the entity once, in the next frame
    bool CanWakeUp = false;
    bool ragdoll = false;   ///< ticked: makes the entity fall, in the next frame
    bool adsReset = false;  ///< ticked: lets help be offered without a pause, in the next frame

    void SetDamage();
    void ChangeOnRagdoll();

    /// Lets help be offered without a pause.
    void HelpfulAds();

protected:
    void OnCreate() override;
    void OnFrame() override;
};

/// Copies a pose, or the poses of a whole tree, from one object to another.
class TransformTweaker final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TransformTweaker>& type);

    Engine::Ref<Engine::Transform> TargetTransform;  ///< copied from
    Engine::Ref<Engine::Transform> ChangeableTransform;
    bool recursive = false;  ///< go on with the children that have the same names
    bool copyLocalValue = false;
    int howDeep = 0;  ///< the deepest level whose children are still copied
    bool copyPosition = false;
    bool copyRotation = false;
    bool copyScale = false;
    bool tweak = false;  ///< ticked: copies once, in the next frame

    void Tweak();

protected:
    void OnFrame() override;

private:
    void TweakingTransform(const Engine::Transform& source, Engine::Transform& target, int counterDepth) const;
    void CopyValues(const Engine::Transform& source, Engine::Transform& target) const;
};

}  // namespace Game::Tools
