/*
 * Offers a point to walk to and the settings for getting there; SetMovePoint or a derived class
 * moves the point, and the private methods follow it frame by frame.
 */
#pragma once

#include "engine/math/Vector.h"
#include "game/npc/BaseControllerNPC.h"

namespace Game::Character {
class HitEntity;
}

namespace Game::Enemy {

class DummyNPCSensor;

/// Walks a person straight to a point and has him stand there, until somebody hits him.
class SimpleHumanoidController : public BaseControllerNPC {
public:
    static void Describe(Engine::TypeBuilder<SimpleHumanoidController>& type);

    bool DebugLog_SimpleHumanoidController = false;
    // Compared with the full distance, height included.
    float StoppingDistance = 1.0f;  ///< metres
    float RotateSpeed = 1.0f;
    Engine::Ref<DummyNPCSensor> ObstacleSensor;

    bool IsMoving() const { return isMoving; }
    void SetMovePoint(Engine::Vector3 point) { MovePoint = point; }

    void Init(Engine::Ref<BaseNPC> npc) override;
    void DeInit() override;

protected:
    void OnFrame() override;

    Engine::Vector3 MovePoint;

private:
    void LerpLookToPoint(Engine::Vector3 point);
    void MoveToPoint(Engine::Vector3 point);
    void StayOnPosition();
    void BecomeSmartOnHit(Engine::Ref<Character::HitEntity> attacker);

    // Written in OnFrame, so code on the physics step reads what the last frame found.
    bool isMoving = false;
};

}  // namespace Game::Enemy
