#pragma once

#include "engine/base/Ref.h"
#include "game/vehicle/VehicleType.h"

namespace Engine {
class Sprite;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Game::Vehicle {

/// What the get-in button shows for each kind of vehicle.
struct SpritesForGetInButton {
    static void Describe(Engine::TypeBuilder<SpritesForGetInButton>& type);

    Engine::Ref<Engine::Sprite> Car;
    Engine::Ref<Engine::Sprite> Motorbike;
    Engine::Ref<Engine::Sprite> Bicycle;
    Engine::Ref<Engine::Sprite> Tank;
    Engine::Ref<Engine::Sprite> Copter;
    Engine::Ref<Engine::Sprite> Mech;
    Engine::Ref<Engine::Sprite> Boat;

    /// None for a kind without a picture.
    Engine::Ref<Engine::Sprite> Of(VehicleType kind) const;
};

}  // namespace Game::Vehicle
