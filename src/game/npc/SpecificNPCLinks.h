#pragma once

#include "engine/scene/Component.h"
#include "game/npc/ActionType.h"

namespace Game::Enemy {

class WeaponForSmartHumanoidNPC;

/// What the combat brain needs to know of the person whom it takes over.
class SpecificNPCLinks final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SpecificNPCLinks>& type);

    Engine::Ref<Engine::SceneObject> Hips;
    Engine::Ref<Engine::SceneObject> Head;
    Engine::Ref<Engine::SceneObject> LeftHand;
    Engine::Ref<Engine::SceneObject> RightHand;
    Engine::List<Engine::Ref<Engine::Collider>> ModelColliders;
    Engine::Ref<WeaponForSmartHumanoidNPC> UsingWeapons;  ///< a template
    ActionType SmartActionType = ActionType::Coward;
    float SmartSprintTime = 0.0f;  ///< seconds of sprinting at the start of a flight
};

}  // namespace Game::Enemy
