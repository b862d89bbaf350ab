#pragma once

#include "game/character/sensors/SurfaceSensor.h"

namespace Game {
class UnderwaterEffect;
}  // namespace Game

namespace Game::Character {

class Player;

/// The hero's surface sensor. It also tells the underwater view where the surface is, and drowns him at the wheel.
class PlayerSurfaceSensor final : public SurfaceSensor {
public:
    static void Describe(Engine::TypeBuilder<PlayerSurfaceSensor>& type);

    Engine::Ref<Player> player;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    Engine::Ref<UnderwaterEffect> underwaterEffect;
};

}  // namespace Game::Character
