#pragma once

#include "engine/scene/Component.h"

namespace Game::Character {

/// Bends an arm towards a target after the animation. It sits on the upper arm.
class RealFixedJoint final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RealFixedJoint>& type);

    Engine::Ref<Engine::Transform> Forearm;
    Engine::Ref<Engine::Transform> Hand;
    Engine::Ref<Engine::Transform> Target;
    Engine::Ref<Engine::Transform> RooTransform;     ///< held at `OfsetRotation` while the arm is solved
    Engine::Vector3 OfsetRotation{90, 0, 0};         ///< degrees
    Engine::Vector3 ForearmOfsetRotation{90, 0, 0};  ///< degrees added to the forearm afterwards
    Engine::Vector3 HandOfsetRotation{90, 0, 0};     ///< and to the upper arm
    float Transition = 0.1f;                         ///< from the animated pose (0) to the solved one (1)
    float elbowAngle = 0.0f;                         ///< degrees about the line to the target
    bool Debug = false;                              ///< a template's debug switch; the solver draws nothing

protected:
    void OnStart() override;
    void OnAfterFrame() override;

private:
    void AimAtTarget(Engine::Transform& bone, const Engine::Transform& tip) const;
    void BendElbow(Engine::Quaternion upperArmBefore, Engine::Quaternion forearmBefore);

    float upperArmLength = 0.0f;
    float forearmLength = 0.0f;
    float armLength = 0.0f;  ///< both together
};

}  // namespace Game::Character
