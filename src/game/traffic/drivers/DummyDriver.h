#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Game::Character {
class HitEntity;
}
namespace Game::Enemy {
class BaseNPC;
class DriverStatus;
class HumanoidStatusNPC;
}  // namespace Game::Enemy

namespace Game::Vehicle {

class DrivableVehicle;

/// The person at the wheel of a traffic or police car. While seated he is only a posed model that can be shot; he
/// becomes a full NPC when he steps out, is pulled out or is thrown out. Pooled.
class DummyDriver final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DummyDriver>& type);

    static constexpr float CorpseFallAnimationLength = 1.7f;  ///< seconds
    static constexpr float DropForce = 20000.0f;              ///< newtons on the hips of one thrown out

    // Templates.
    Engine::Ref<Engine::SceneObject> DriverModel;
    Engine::Ref<Engine::SceneObject> DriverNPC;
    Engine::Ref<Engine::SceneObject> DriverVehStatusPrefab;

    float forceGetOutAnimationLength = 3.0f;  ///< seconds; the vehicle's own figure is the one that counts
    float getOutAnimationLength = 2.8f;       ///< seconds

    bool DriverDead = false;
    Engine::Ref<Enemy::DriverStatus> DriverStatus;
    Engine::Signal<> DummyExitEvent;  ///< once, when he has got out

    bool HaveDriver() const { return static_cast<bool>(initedDriverModel); }

    /// The NPC who is getting out.
    Engine::Ref<Enemy::HumanoidStatusNPC> InitedStatusNPC() const { return initedStatusNpc; }

    void InitDriver(Engine::Ref<DrivableVehicle> drivableVehicle);
    void DeInitDriver();

    /// He steps out, or with `force` is pulled out. `isReplaceOnRagdoll` then throws him to the ground.
    void InitOutOfVehicle(bool force, Engine::Ref<Character::HitEntity> disturber, bool isReplaceOnRagdoll = false);

    /// Throws him out as a ragdoll.
    void DropRagdoll(Engine::Ref<Character::HitEntity> disturber, Engine::Vector3 direction, bool canWakeUp,
                     bool isOnWater = false, float waterHight = 0.0f);

    void DriverDie();

    /// Takes the car's lane follower away.
    void DeInitTrafficDriver();

    /// Gives the model, and every child with a namesake under the ideal, the ideal's local pose.
    static void CopyTransformRecurse(const Engine::Transform& idealModelTransform, Engine::SceneObject& newModel);

private:
    void SeatStatus();
    void ReturnModel();
    Engine::Ref<Enemy::BaseNPC> TakeNpc(const Engine::Transform& place);
    Engine::Routine GetOut(bool force, Engine::Ref<Character::HitEntity> disturber, bool isReplaceOnRagdoll);
    Engine::Ref<Enemy::BaseNPC> BeginGettingOut(bool force);
    float GetOutSeconds(bool force) const;
    static void Release(Enemy::BaseNPC& npc);
    Engine::Routine PushOffSaddle();
    void Leave();

    Engine::Ref<Engine::Transform> driverIdeal;
    Engine::Ref<Engine::SceneObject> initedDriverModel;
    Engine::Ref<Engine::SceneObject> driverStatusGO;
    Engine::Ref<DrivableVehicle> localDrivableVehicle;
    Engine::Ref<Enemy::HumanoidStatusNPC> initedStatusNpc;
    bool driverOnVehicle = false;
};

}  // namespace Game::Vehicle
