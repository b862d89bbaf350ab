#pragma once

#include "engine/scene/Component.h"

namespace Game::Vehicle {

class DrivableVehicle;

/// Passes the contacts of a part that is a body of its own, such as a turret, on to its vehicle.
class OnCollisionEnterRerouting final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OnCollisionEnterRerouting>& type);

    Engine::Ref<DrivableVehicle> Reciever;

protected:
    void OnContactBegin(const Engine::Contact& contact) override;
};

}  // namespace Game::Vehicle
