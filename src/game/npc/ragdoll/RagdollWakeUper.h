#pragma once

#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/factions/Faction.h"
#include "game/npc/ragdoll/StoredPose.h"

namespace Engine {
class Animator;
class AnimatorGraph;
}  // namespace Engine
namespace Game::Character {
class Defence;
class HitEntity;
class Human;
}  // namespace Game::Character

namespace Game::Enemy {

class RagdollStatus;

enum class RagdollState { Animated, Ragdolled, BlendToAnim };

/// Gets a fallen body back on its feet: it fades the ragdoll into a get-up animation, and then puts the one who fell
/// back in its place. Pooled, and hung under the ragdoll's hips.
class RagdollWakeUper final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RagdollWakeUper>& type);

    static constexpr float getUpTransTime = 0.05f;         ///< seconds in which the animation is laid over the body
    static constexpr float ForceWakeupTime = 10.0f;        ///< seconds after which a hero counts as stuck
    static constexpr float PushRigidbodiesRadius = 10.0f;  ///< metres within which vehicles are then pushed off
    static constexpr float PushForce = 500.0f;             ///< newtons
    static constexpr float PeriodicDamage = 10.0f;         ///< that a stuck hero takes each second
    static constexpr float ResistTimeout = 3.0f;           ///< seconds between attempts to straighten him

    float BlendTime = 0.5f;                                   ///< seconds
    Engine::LayerMask RayLayerMask;                           ///< what a body can stand up on
    Engine::Ref<Engine::AnimatorGraph> WakeUpAnimController;  ///< has "GetUpFromBack" and "GetUpFromChest"
    float WakeUpFromChestAnimLength = 0.0f;                   ///< seconds that it goes on for after the blend
    float WakeUpFromBackAnimationLength = 0.0f;               ///< the same
    RagdollState CurrentState = RagdollState::Ragdolled;

    Engine::Ref<Character::HitEntity> OriginHitEntity() const { return mainHitEntity; }
    bool IsPlayer() const { return static_cast<bool>(mainHuman); }

    void Init(Engine::Ref<Engine::SceneObject> originObject, float maxHealth, float currentHealth,
              std::shared_ptr<Character::Defence> defence, Factions::Faction faction);

    /// True starts the get-up of a lying body. False fells one that has all but got up.
    void SetRagdollWakeUpStatus(bool wakeUp);

    /// Shakes loose a hero who does not come to rest, at the cost of his health.
    void TryWakeup();

    void OnHealthChange(float damage);
    void Drowning(float waterHeight);

    /// The one way in which a ragdoll ends: as a corpse, or by handing back to the one who fell.
    void DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly);

    static void SetupRagdollMark(Engine::Ref<Engine::SceneObject> object);
    void PlaceEntityToRagdollPlace();

protected:
    void OnAfterFrame() override;

private:
    using BodyPart = StoredBone;

    Engine::Transform& Hips() const;
    void BeginGettingUp();
    void PlaceAnimationOverBody();
    float GroundHeightBelow(Engine::Vector3 position) const;
    void BlendPose(float ragdollWeight);
    void FinishBlend();
    Engine::Routine HandBackAfter(float seconds);
    void EndAsCorpse(bool callOnDieEvent);
    void EndOnFeet(Engine::SceneObject& origin);
    void PushVehiclesAway() const;
    void StraightenBody();

    float rdEndTime = -100.0f;
    Engine::Vector3 rdHipPosition;
    Engine::Vector3 rdHeadPosition;
    Engine::Vector3 rdFeetPosition;
    Engine::List<BodyPart> bodyParts;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::Transform> rootTransform;
    Engine::Ref<Engine::SceneObject> mainObject;
    Engine::Ref<Character::HitEntity> mainHitEntity;
    Engine::Ref<Character::Human> mainHuman;
    float currentReplaceTime = 0.0f;
    Engine::Ref<RagdollStatus> rdStatus;
    float ragDollDestroyTime = 0.0f;
    float knockdownTime = 0.0f;
    float resistTime = 0.0f;
};

}  // namespace Game::Enemy
