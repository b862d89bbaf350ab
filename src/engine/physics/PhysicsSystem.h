#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/Interpolation.h"
#include "engine/physics/PhysicsPart.h"
#include "engine/scene/Layers.h"
#include "engine/scene/System.h"

namespace Engine {

class Component;
class RigidBody;

namespace Physics {
class Simulation;
struct Body;
}  // namespace Physics

/// Steps the simulation and keeps it one with the scene. Game code needs only the components and `Queries.h`.
class PhysicsSystem final : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    void Run(Phase phase) override;

    Physics::Simulation& Simulation() { return *simulation; }
    Physics::Interpolation& Drawing() { return interpolation; }
    LayerMask QueriedLayers() const { return queriedLayers; }

    void Enqueue(PhysicsPart& stalePart);
    void NoteMove(PhysicsPart& part);
    /// Brings the stale bodies, colliders and wheels up to date.
    void CatchUp() {
        // Every question that a part is asked comes here first, and most find nothing stale.
        if (!StalePartsOf(PhysicsPart::Stage::Body).empty() || !StalePartsOf(PhysicsPart::Stage::Attachment).empty()) {
            CatchUp(PhysicsPart::Stage::Body);
            CatchUp(PhysicsPart::Stage::Attachment);
        }
    }

    /// Lets the component rest (see `Lifecycle::SetResting`) until the body wakes up, before the next step or frame
    /// that finds it awake: for work that has nothing to do while the body sleeps.
    void RestWhileAsleep(Component& component, const RigidBody& body);

private:
    void ReadLayerTable();
    void WakeResting();
    void CatchUp(PhysicsPart::Stage stage);
    std::vector<Ref<PhysicsPart>>& StalePartsOf(PhysicsPart::Stage stage) {
        return staleParts[static_cast<std::size_t>(stage)];
    }
    void Step();
    void WritePoses();
    void DeliverEvents();

    std::unique_ptr<Physics::Simulation> simulation;
    Physics::Interpolation interpolation;
    LayerMask queriedLayers;

    std::array<std::vector<Ref<PhysicsPart>>, 3> staleParts;  ///< by stage
    bool isWritingPoses = false;
    std::vector<PhysicsPart*> movedByWriting;
    std::vector<std::pair<int, const Physics::Body*>> carriedBodies;          ///< by their depth under other bodies
    std::unordered_map<ObjectId, std::vector<Ref<Component>>> restingByBody;  ///< by the id of their body
};

}  // namespace Engine
