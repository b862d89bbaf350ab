#pragma once

#include "game/shop/items/GameItem.h"

namespace Game::Items {

/// A vehicle for the player's garage.
class GameItemVehicle final : public GameItem {
public:
    static void Describe(Engine::TypeBuilder<GameItemVehicle>& type);

    // The best figures of all vehicles, at which the shop's bars end.
    static inline float maxSpeed = 0.0f;
    static inline float maxAcceleration = 0.0f;

    Engine::Ref<Engine::SceneObject> VehiclePrefab;  ///< a template with a `DrivableVehicle`

    float Speed() const { return speed; }
    float Accelation() const { return acceleration; }

    void Init() override;
    bool SameParametrWithOther(const ItemParameters& values) const override;

private:
    float speed = 0.0f;
    float acceleration = 0.0f;
};

}  // namespace Game::Items
