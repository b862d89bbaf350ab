#pragma once

#include "engine/physics/joints/ConfigurableJoint.h"
#include "engine/scene/Component.h"

namespace Pellum::Framework {

/// A ragdoll that keeps itself on its feet: it leans and steps towards where its centre of mass falls, goes limp when
/// it tips too far, and tries to get up. It faces world +z. W and S push it, and Space throws it up.
class RagdollCharacter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RagdollCharacter>& type);

    using Limb = Engine::Ref<Engine::RigidBody>;
    using Muscle = Engine::Ref<Engine::ConfigurableJoint>;

    Limb rb;                                     ///< what the keys push
    Engine::Ref<Engine::Transform> tfCom;        ///< marks the centre of mass
    Engine::Ref<Engine::Transform> tfCam;        ///< looks at that
    Engine::Ref<Engine::Transform> tfCamTarget;  ///< trails the right arm
    Limb body, pelvis, arm_r, arm_r_2, arm_l, arm_l_2, leg_r_1, leg_r_2, leg_foot_r, leg_l_1, leg_l_2, leg_foot_l;

    float TouchForce = 200.0f;
    float slerpBackX = -0.1f;    ///< the body's lean while it steps back
    float slerpForwardX = 0.0f;  ///< and forward
    float FallFactor = 0.4f;     ///< metres past both feet at which it is falling
    float TimeStep = 0.2f;       ///< seconds for one leg's step
    float LegsHeight = 1.0f;     ///< how high it steps

    // The four drives: limp, a falling arm, the upright pelvis, arms that push it up.
    float positionSpring_1 = 0.0f, positionSpring_2 = 150.0f, positionSpring_3 = 300.0f, positionSpring_4 = 320.0f;
    float positionDamper_1 = 0.0f, positionDamper_2 = 0.0f, positionDamper_3 = 100.0f, positionDamper_4 = 0.0f;

    // Found by `RagdollCreator`.
    Muscle body_Joint, pelvis_Joint, arm_r_Joint, arm_r_2_Joint, arm_l_Joint, arm_l_2_Joint;
    Muscle leg_r_1_Joint, leg_r_2_Joint, leg_foot_r_Joint, leg_l_1_Joint, leg_l_2_Joint, leg_foot_l_Joint;

    Engine::Vector3 COM;
    bool WalkBack = false;
    bool WalkForward = false;
    bool Falling = false;
    bool Fall = false;  ///< it lies
    bool StepR = false;
    bool StepL = false;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override { LegsMoving(); }

private:
    struct Leg {
        Muscle Thigh;
        Muscle Shin;
        Engine::Quaternion RestingThigh;
        Engine::Quaternion RestingShin;
        float StepTime = 0.0f;  ///< seconds into its step
    };

    bool IsWalking() const { return WalkForward || WalkBack; }
    void OnInput() const;
    void OnCalculatorCOM();
    void Balance();
    void StandUping() const;
    void StandStill();
    void LegsMoving();
    void StartFirstStep();

    /// Answers whether the step is over.
    bool Step(Leg& leg, const Leg& other) const;
    static void Relax(const Leg& leg);

    Engine::JointDrive jointSpring_1, jointSpring_2, jointSpring_3, jointSpring_4;
    Leg right;
    Leg left;
    bool hasStartedStepping = false;
};

}  // namespace Pellum::Framework
