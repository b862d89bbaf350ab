#include "engine/physics/Ragdoll.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/joints/Joints.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Priority.h"

namespace Engine {

REGISTER_CLASS(Ragdoll);

void Ragdoll::Describe(TypeBuilder<Ragdoll>& type) {
    // After the game's own steps, so that a blow which stops the animator also moves the bones.
    type.Priority(Priority::Late);
    type.Field("Driver", &Ragdoll::Driver);
    type.Field("SettlingSpeed", &Ragdoll::SettlingSpeed);
    type.Field("SettlingSeconds", &Ragdoll::SettlingSeconds);
    type.State("isDriven", &Ragdoll::isDriven);
    type.Property("Speed", &Ragdoll::Speed);
}

float Ragdoll::Speed() const {
    float speed = 0.0f;
    for (const Ref<RigidBody>& bone : bones) {
        speed = std::max(speed, bone->Velocity().Length());
    }
    return speed;
}

void Ragdoll::OnCreate() {
    bones = FindAllInChildren<RigidBody>();
}

void Ragdoll::OnPhysicsStep() {
    SetDriven(Driver && Driver->IsEnabled());
    Settle();
}

void Ragdoll::OnDisable() {
    SetDriven(false);
    secondsSlow = 0.0f;
}

void Ragdoll::SetDriven(bool driven) {
    if (std::exchange(isDriven, driven) == driven) {
        return;
    }
    for (const Ref<RigidBody>& bone : bones) {
        bone->SetKinematic(driven);
        // The animation has moved the bones without bodies, such as the neck, and with them the pivots.
        if (const Ref<RagdollJoint> joint = bone->Find<RagdollJoint>(); joint && !driven) {
            joint->Reconnect();
        }
    }
}

void Ragdoll::Settle() {
    const float speed = Speed();
    secondsSlow = speed > 0.0f && speed < SettlingSpeed ? secondsSlow + Time::Delta() : 0.0f;
    if (secondsSlow >= SettlingSeconds) {
        for (const Ref<RigidBody>& bone : bones) {
            bone->Sleep();
        }
    }
}

}  // namespace Engine
