/*
 * Registers the component and exposes its fields to the type description under their own names.
 * The component only carries data and has no behaviour of its own, so a new field needs nothing
 * here but its own line in Describe.
 */
#include "game/npc/SpecificNPCLinks.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Essentials.h"
#include "game/npc/weapons/WeaponForSmartHumanoidNPC.h"

using namespace Engine;

namespace Game::Enemy {

REGISTER_CLASS(SpecificNPCLinks);

void SpecificNPCLinks::Describe(TypeBuilder<SpecificNPCLinks>& type) {
    type.Field("Hips", &SpecificNPCLinks::Hips);
    type.Field("Head", &SpecificNPCLinks::Head);
    type.Field("LeftHand", &SpecificNPCLinks::LeftHand);
    type.Field("RightHand", &SpecificNPCLinks::RightHand);
    type.Field("ModelColliders", &SpecificNPCLinks::ModelColliders);
    type.Field("UsingWeapons", &SpecificNPCLinks::UsingWeapons);
    type.Field("SmartActionType", &SpecificNPCLinks::SmartActionType);
    type.Field("SmartSprintTime", &SpecificNPCLinks::SmartSprintTime);
}

}  // namespace Game::Enemy
