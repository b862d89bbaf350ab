/*
 * Signs the component up with physics drawing when it is enabled and signs it off when it is
 * disabled; no shift is worked out here.
 */
#include "engine/physics/ShownWithTarget.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/reflection/Describe.h"

namespace Engine {

REGISTER_CLASS(ShownWithTarget);

void ShownWithTarget::Describe(TypeBuilder<ShownWithTarget>& type) {
    type.Field("Target", &ShownWithTarget::Target);
}

void ShownWithTarget::OnEnable() {
    SystemOf<PhysicsSystem>().Drawing().AddFollower(*this);
}

void ShownWithTarget::OnDisable() {
    SystemOf<PhysicsSystem>().Drawing().RemoveFollower(*this);
}

}  // namespace Engine
