#pragma once

#include "engine/scene/Component.h"
#include "game/camera/CameraModeType.h"
#include "game/core/keys/ControlsType.h"

namespace Game::Weapons {
class WeaponController;
}

namespace Game::Character {

class AnimationController;
class Player;
class SurfaceSensor;

/// Initialises a hero's components in the order in which they need each other.
class PlayerInitializer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayerInitializer>& type);

    // Found on the hero unless set.
    Engine::Ref<AnimationController> PlayerAm;
    Engine::Ref<Weapons::WeaponController> PlayerWc;
    Engine::Ref<Player> PlayerStatus;
    Engine::Ref<SurfaceSensor> WaterSensor;

    void Initialaize();
};

/// Says what a hero is made of and what he can do, for whoever wires him into the scene.
class PlayerSetuperHelper final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayerSetuperHelper>& type);

    Engine::Ref<Player> PlayerScript;
    Engine::Ref<Weapons::WeaponController> WeaponController;
    Engine::Ref<Character::AnimationController> AnimationController;
    Engine::Ref<PlayerInitializer> Initializer;
    Cameras::Modes::Type CameraModeType = Cameras::Modes::Type::ThirdPerson;
    std::string CollisionConfigName = "Default";  ///< of the camera
    bool Rope = false;
    bool SuperFly = false;
    bool SuperKick = false;
    Engine::List<ControlsType> TransformationControlsPanels;  ///< those that offer to transform; none if he cannot
};

}  // namespace Game::Character
