/*
 * A street prop stands without a rigid body until a contact's impulse reaches its configuration's
 * `StayImpulse`, or until `ReplaceOnDynamic` is called, and then gains one. The configuration
 * lists its enabled props and, apart from these, the ones that have a body. `PDOManager` steps its
 * configurations, and each caps the speed of its loose props. Switching the object off removes the
 * body and puts the prop back where it was created.
 */
#include "game/core/sectors/PseudoDynamicObject.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {

void PdoConfiguration::Describe(TypeBuilder<PdoConfiguration>& type) {
    type.Field("BodyMass", &PdoConfiguration::BodyMass);
    type.Field("StayImpulse", &PdoConfiguration::StayImpulse);
    type.Field("MaxVelocity", &PdoConfiguration::MaxVelocity);
    type.Field("isAnimated", &PdoConfiguration::isAnimated);
    type.Field("IsDebug", &PdoConfiguration::IsDebug);
}
REGISTER_CLASS(PdoConfiguration);

void PdoConfiguration::Add(Ref<PseudoDynamicObject> prop) {
    m_UpdateList.AddUnique(prop);
    // A prop may arrive with a body: it was knocked loose while unlisted, or kept its body when
    // the component alone was disabled. `NoteLoose` is not called again for it, so it is caught
    // here.
    if (prop->Body()) {
        looseProps.AddUnique(prop);
    }
}

void PdoConfiguration::Remove(Ref<PseudoDynamicObject> prop) {
    m_UpdateList.Remove(prop);
    looseProps.Remove(prop);
}

void PdoConfiguration::NoteLoose(Ref<PseudoDynamicObject> prop) {
    if (m_UpdateList.Contains(prop)) {
        looseProps.AddUnique(prop);
    }
}

void PdoConfiguration::CallOnFixedUpdate() {
    for (const Ref<PseudoDynamicObject>& prop : looseProps) {
        const Ref<RigidBody> body = prop->Body();
        // Comparing squares spares the slower props a root. With `MaxVelocity` at 75 the limit is
        // 5625, so 100 m/s (10000) is cut to 75 in the same direction.
        if (body && body->Velocity().LengthSquared() > MaxSqrVelocity) {
            body->SetVelocity(body->Velocity().Normalized() * MaxVelocity);
        }
    }
}

void PseudoDynamicObject::Describe(TypeBuilder<PseudoDynamicObject>& type) {
    type.Field("m_Config", &PseudoDynamicObject::m_Config);
    type.State("alreadyDynamic", &PseudoDynamicObject::alreadyDynamic);
    type.Method("ReplaceOnDynamic", &PseudoDynamicObject::ReplaceOnDynamic);
}
REGISTER_CLASS(PseudoDynamicObject);

void PseudoDynamicObject::OnCreate() {
    initialPosition = GetTransform().Position();
    initialRotation = GetTransform().Rotation();
    m_Animation = Find<Animator>();
}

void PseudoDynamicObject::OnEnable() {
    SetAnimating(true);
    m_Config->Add(this);
}

void PseudoDynamicObject::OnDisable() {
    m_Config->Remove(this);
    // If the object is still active, just the component was disabled, and the prop keeps its body
    // and place.
    if (GetObject().IsActive() || !alreadyDynamic) {
        return;
    }
    Destroy(std::exchange(ownRigidbody, nullptr));
    GetTransform().SetPositionAndRotation(initialPosition, initialRotation);
    alreadyDynamic = false;
    SetAnimating(true);
}

void PseudoDynamicObject::OnContactBegin(const Contact& contact) {
    // An impulse equal to `StayImpulse` is enough to knock the prop loose.
    if (alreadyDynamic || !contact.OtherBody || contact.Impulse.Length() < m_Config->StayImpulse) {
        return;
    }
    // The solver has just stopped the other body as a wall would. It gets its speed back, to drive on through.
    contact.OtherBody->SetVelocity(contact.RelativeVelocity);
    ReplaceOnDynamic();
}

void PseudoDynamicObject::ReplaceOnDynamic(Vector3 force, Vector3 torque) {
    SetAnimating(false);
    // The body is made once. A later call finds the flag set and just adds its impulses to the
    // same body.
    if (!std::exchange(alreadyDynamic, true)) {
        ownRigidbody = GetObject().Add<RigidBody>();
        ownRigidbody->SetMass(static_cast<float>(m_Config->BodyMass));
        ownRigidbody->SetBearsWeight(false);
        m_Config->NoteLoose(this);
    }
    ownRigidbody->AddForce(force, ForceMode::Impulse);
    ownRigidbody->AddTorque(torque, ForceMode::Impulse);
}

void PseudoDynamicObject::SetAnimating(bool isAnimating) {
    if (m_Animation) {
        m_Animation->SetEnabled(isAnimating);
    }
}

void PDOManager::Describe(TypeBuilder<PDOManager>& type) {
    type.Field("m_PdoConfigs", &PDOManager::m_PdoConfigs);
    type.Property("m_Lenght", [](const PDOManager& manager) { return manager.m_PdoConfigs.Count(); });
}
REGISTER_CLASS(PDOManager);

void PDOManager::OnPhysicsStep() {
    for (const Ref<PdoConfiguration>& configuration : m_PdoConfigs) {
        configuration->CallOnFixedUpdate();
    }
}

}  // namespace Game
