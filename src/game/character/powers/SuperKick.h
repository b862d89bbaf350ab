#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class RigidBody;
}

namespace Game::Enemy {
class HumanoidStatusNPC;
}

namespace Game::Character {

class AnimationController;
class HitEntity;
class Human;
class Player;

/// How hard each kind of thing is thrown.
struct ForceMultipliers {
    static void Describe(Engine::TypeBuilder<ForceMultipliers>& type);

    float none = 1.5f;  ///< any other body
    float car = 2.0f;
    float motorcycle = 1.5f;
    float human = 5.0f;
    float ragdoll = 5.0f;
    float PDO = 1.5f;          ///< knock-over props
    float hevyVehicle = 0.3f;  ///< loaded from templates that give it, as the explosion's; no kick reads it
};

/// The kick that sends people, cars and props flying. It sits on a trigger in front of the hero, and offers its button
/// for the first thing that stays in there.
class SuperKick final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SuperKick>& type);

    static constexpr const char* SuperKickAxisName = "SuperKick";
    static constexpr float MaxKickDistance = 5.0f;  ///< metres

    static inline bool isInKickState = false;  ///< from the press to the hit

    Engine::Ref<Engine::SceneObject> SuperKickButton;
    // Loaded from templates that give them: the kick pushes its target's body, and `isGrounded` decides whether he
    // may kick.
    Engine::Ref<Engine::RigidBody> MainRigidbody;
    Engine::LayerMask GroundLayerMask;
    float TimeOffsetForAnimation = 0.5f;  ///< seconds from the press to the hit
    float kickDamage = 100.0f;
    float HorizontalPushForce = 700.0f;  ///< newtons for one step
    float VerticalPushForce = 250.0f;
    bool IgnoreMass = true;  ///< the forces are for each kilogram
    int staminaForKick = 50;
    ForceMultipliers multipliers;
    bool debug = false;  ///< a template's debug switch; the kick logs nothing
    std::string Name;    ///< as the shop sells it, given when it is equipped; a run of kills is told by it

    bool KickConditions() const;
    void Reset();
    void Kick();
    void Push(Engine::RigidBody& body, float multiplier);

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    bool HasTarget() const;
    void Strike(Engine::SceneObject& victim);
    void KickHuman(Human& human);
    void KickNpc(Enemy::HumanoidStatusNPC& npc);
    void KickLooseBody(Engine::RigidBody& body);
    void KickVehicle(Engine::RigidBody& body);
    void Hurt(HitEntity& victim, float damage);
    /// Whether he can pay for a kick; when `spend`, he pays.
    void CheckStamina(bool spend);

    Engine::Ref<AnimationController> animationController;
    Engine::Ref<Player> player;
    Engine::Ref<Engine::SceneObject> lastTarget;
    Engine::Vector3 hitPosition;
    float distance = 0.0f;          ///< metres from him to the target
    float currentMultipler = 0.0f;  ///< of the last push
    float kickTimer = 0.0f;         ///< seconds of cooldown left
    bool isAbleToKick = false;      ///< the target is still in the zone
    bool isGrounded = false;
    bool isEnoughStamina = false;  ///< as of the last frame
    bool isEnoughClose = false;
};

}  // namespace Game::Character
