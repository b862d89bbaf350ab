#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/character/damage/DamageType.h"
#include "game/combat/blasts/AreaGrowth.h"
#include "game/core/sectors/StashManager.h"

namespace Game::Character {
class HitEntity;
}

namespace Game::Effects {

class BaseFX;

/// A zone that knows which colliders are in it while it is active. A timed one waits for `Activate`; one without a
/// duration is active whenever it is enabled.
class EffectArea : public Engine::Component, public ISectorBound {
public:
    static void Describe(Engine::TypeBuilder<EffectArea>& type);

    bool DebugLog = false;
    Engine::Ref<Engine::Collider> TriggerCollider;  ///< when unset, the one beside it
    float EffectDuration = 0.0f;                    ///< seconds
    Engine::LayerMask AffectedLayers;
    Engine::Ref<BaseFX> VisualEffects;  ///< optional

    bool IsActive() const { return effectIsActive; }
    void Activate(Engine::Ref<Character::HitEntity> initiator);
    virtual void Activate();
    virtual void Deactivate();
    void SetIgnorable(const Engine::List<Engine::Ref<Engine::Collider>>& colliders) { ignoreColliders = colliders; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnDisable() override { Deactivate(); }
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    virtual void StartEffect();
    virtual void StopEffect() {}

    /// What the trigger's shape overlaps now.
    virtual Engine::List<Engine::Ref<Engine::Collider>> CheckTrigger() const;

    Engine::List<Engine::Ref<Engine::Collider>> affectedColliders;
    Engine::Ref<Character::HitEntity> areaInitiator;

private:
    bool IsPermanent() const;
    void AddCollider(Engine::Ref<Engine::Collider> collider);

    bool effectIsActive = false;
    Engine::List<Engine::Ref<Engine::Collider>> ignoreColliders;
    float activationTime = 0.0f;
};

/// An area whose trigger is a sphere that grows or shrinks while it is active.
class EffectGrowingArea : public EffectArea, public AreaGrowth {
public:
    static void Describe(Engine::TypeBuilder<EffectGrowingArea>& type);

    bool DebugLog_EGArea = false;  ///< with the game's debug switch, the radius at the start and at the end

    using EffectArea::Activate;
    void Activate() override;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void SetRadius(float radius);

    float currRadius = 0.0f;
};

/// Hurts every entity in it at a steady beat, from the moment of activation.
class DamageOverTimeArea final : public EffectGrowingArea {
public:
    static void Describe(Engine::TypeBuilder<DamageOverTimeArea>& type);

    using Entities = Engine::List<Engine::Ref<Character::HitEntity>>;

    bool DebugLog_DoTArea = false;  ///< with the game's debug switch, whom each tick hurts
    float TicPeriod = 0.0f;         ///< seconds
    float DamagePerTic = 0.0f;
    Character::DamageType DamageType = Character::DamageType::Instant;

    using EffectArea::SetIgnorable;
    void SetIgnorable(const Entities& entities) { ignoreHitEntities = entities; }

protected:
    void OnPhysicsStep() override;
    void StartEffect() override { lastTicTime = -Engine::Math::Infinity; }

private:
    Entities AffectedHitEntities() const;

    Entities ignoreHitEntities;
    float lastTicTime = 0.0f;
};

}  // namespace Game::Effects
