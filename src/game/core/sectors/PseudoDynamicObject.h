#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"

namespace Engine {
class Animator;
class RigidBody;
}  // namespace Engine

namespace Game {

class PseudoDynamicObject;

/// What a family of props shares. `PDOManager` must list it.
class PdoConfiguration final : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<PdoConfiguration>& type);

    int BodyMass = 190;           ///< kg, once knocked loose
    float StayImpulse = 9000.0f;  ///< N·s from which a hit knocks a prop loose
    float MaxVelocity = 75.0f;    ///< m/s
    float MaxSqrVelocity = 0.0f;  ///< follows `MaxVelocity` when the asset is loaded
    bool isAnimated = false;
    bool IsDebug = false;

    void Add(Engine::Ref<PseudoDynamicObject> prop);
    void Remove(Engine::Ref<PseudoDynamicObject> prop);
    /// Told by a listed prop that has just been knocked loose.
    void NoteLoose(Engine::Ref<PseudoDynamicObject> prop);

    /// Slows every loose prop that is too fast.
    void CallOnFixedUpdate();

protected:
    void OnEnable() override { MaxSqrVelocity = MaxVelocity * MaxVelocity; }

private:
    Engine::List<Engine::Ref<PseudoDynamicObject>> m_UpdateList;
    /// The listed props that have a body: a step looks at these alone, and not at the hundreds that stand still.
    Engine::List<Engine::Ref<PseudoDynamicObject>> looseProps;
};

/// A street prop that is static, and costs nothing, until something hits it hard enough. It is put back when its
/// object is switched off. Its layer must be one that meets the ground, such as "SmallDynamic".
class PseudoDynamicObject final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PseudoDynamicObject>& type);

    Engine::Ref<PdoConfiguration> m_Config;

    /// Knocks it loose, with these impulses.
    void ReplaceOnDynamic(Engine::Vector3 force = {}, Engine::Vector3 torque = {});

    /// None while it is static.
    Engine::Ref<Engine::RigidBody> Body() const { return ownRigidbody; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnContactBegin(const Engine::Contact& contact) override;

private:
    void SetAnimating(bool isAnimating);

    Engine::Ref<Engine::Animator> m_Animation;
    Engine::Vector3 initialPosition;
    Engine::Quaternion initialRotation;
    Engine::Ref<Engine::RigidBody> ownRigidbody;
    bool alreadyDynamic = false;
};

/// Steps the families of props, so that no prop needs a hook of its own.
class PDOManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PDOManager>& type);

    Engine::List<Engine::Ref<PdoConfiguration>> m_PdoConfigs;

protected:
    void OnPhysicsStep() override;
};

}  // namespace Game
