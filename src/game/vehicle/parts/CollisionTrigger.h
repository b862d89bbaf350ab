#pragma once

#include "engine/scene/Component.h"

namespace Game::Vehicle {

class Autopilot;

/// One of an autopilot's feelers: it reports whatever stays inside its trigger.
class CollisionTrigger final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CollisionTrigger>& type);

    enum class Sensor { Front, Right, Left, RightBlocking, LeftBlocking };

    Sensor SensorType = Sensor::Front;

protected:
    void OnTriggerStay(Engine::Collider& other) override;

private:
    Engine::Ref<Autopilot> autopilot;
};

}  // namespace Game::Vehicle
