#pragma once

#include "game/core/pools/IInitable.h"
#include "game/core/timing/SlowUpdateProc.h"
#include "game/npc/TalkingObject.h"

namespace Engine {
class Animator;
class RigidBody;
}  // namespace Engine
namespace Game::Character {
class HitEntity;
class WaterSensor;
}  // namespace Game::Character

namespace Game::Enemy {

class BaseControllerNPC;
class BaseStatusNPC;
class SmartHumanoidController;
class SpecificNPCLinks;

/// The pooled body of one of the city's people. What it does is up to one controller at a time, which is pooled too
/// and hangs under it. It goes back to its pool when its sector is switched off.
class BaseNPC : public Engine::Component, public IInitable {
public:
    static void Describe(Engine::TypeBuilder<BaseNPC>& type);

    enum class NPCControllerType { None = -1, Simple, Smart, Pedestrian };

    struct NPCControllerLink {
        static void Describe(Engine::TypeBuilder<NPCControllerLink>& type);

        NPCControllerType ControllerType = NPCControllerType::Simple;
        Engine::Ref<BaseControllerNPC> Controller;  ///< a template
    };

    static constexpr float ToCheckSectorTime = 1.0f;  ///< seconds

    Engine::List<NPCControllerLink> Controllers;
    NPCControllerType QuietControllerType = NPCControllerType::Simple;  ///< at the start, and after calming down
    Engine::Ref<Engine::RigidBody> NPCRigidbody;
    Engine::Ref<Engine::Animator> NPCAnimator;
    Engine::Ref<Engine::SceneObject> RootModel;  ///< carries the skeleton and the capsule
    Engine::Ref<SpecificNPCLinks> SpecificNpcLinks;
    Engine::Ref<BaseStatusNPC> StatusNpc;
    Engine::Ref<TalkingObject> NPCPhrases;
    Engine::Ref<Character::WaterSensor> WaterSensor;  ///< by default the first below it

    Engine::Ref<BaseControllerNPC> CurrentController() const { return currentNpcController; }
    NPCControllerType CurrentControllerType() const { return currentControllerType; }

    void Init() override;
    void DeInit() override;

    /// Answers the controller that is then in charge. Throws for a kind that `Controllers` lacks.
    virtual Engine::Ref<BaseControllerNPC> ChangeController(NPCControllerType type);

    /// Changes to the `Smart` controller; none when that is no combat brain.
    Engine::Ref<SmartHumanoidController> BecomeSmart();

    /// The combat brain, while it is in charge.
    Engine::Ref<SmartHumanoidController> CurrentBrain() const;

    /// Turns on the disturber, or runs from him, unless he is a friend.
    virtual void OnAlarm(Engine::Ref<Character::HitEntity> disturber);

    void TryTalk(TalkingObject::PhraseType type);

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void InitController(Engine::Ref<BaseControllerNPC> prefab);
    void DeInitCurrentController();
    void CheckSector();

    NPCControllerType currentControllerType = NPCControllerType::None;
    Engine::Ref<BaseControllerNPC> currentNpcController;
    SlowUpdateProc slowUpdateProc;
    float toCheckSectorTimer = 0.0f;
};

class HumanoidNPC final : public BaseNPC {
public:
    static void Describe(Engine::TypeBuilder<HumanoidNPC>& type);

    /// The clip event of a robot's blow on the ground.
    void Smash();
};

}  // namespace Game::Enemy
