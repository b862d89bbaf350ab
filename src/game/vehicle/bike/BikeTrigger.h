#pragma once

#include "engine/scene/Component.h"

namespace Game::Vehicle {

class VehicleController;

/// A trigger round the rider's head, switched on while the hero rides. Whatever enters it knocks him off.
class BikeTrigger final : public Engine::Component {
public:
    /// Switches it on, for the controller that hangs under its parent.
    void Init();

protected:
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Ref<VehicleController> controller;
};

}  // namespace Game::Vehicle
