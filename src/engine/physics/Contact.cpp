/*
 * Resolves whom a contact was with, giving null when neither the other body nor the other collider
 * is set.
 */
#include "engine/physics/Contact.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Ref<SceneObject> Contact::OtherObject() const {
    if (OtherBody) {
        return OtherBody->GetObject();
    }
    return Other ? &Other->GetObject() : nullptr;
}

}  // namespace Engine
