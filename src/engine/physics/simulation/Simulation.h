#pragma once

#include <vector>

#include "engine/physics/simulation/BroadPhase.h"
#include "engine/physics/simulation/Solver.h"
#include "engine/physics/simulation/TouchEvent.h"

namespace Engine::Physics {

struct Wheel;

/// What a collider wants its fixture to be.
struct Placement {
    Shape Form;  ///< in the holder's frame, or else the world's
    Body* Holder = nullptr;
    int Layer = 0;
    bool IsTrigger = false;
    bool HearsStay = true;
};

/// Bodies, fixtures and links in motion. It owns none of them and knows nothing of scenes.
class Simulation {
public:
    BroadPhase& Space() { return broadPhase; }

    void Add(Body& body);
    /// Takes off its wheels and links. Its fixtures stay as static ones, or are disabled.
    void Remove(Body& body, bool keepsFixtures);
    void Wake(Body& body);
    void Sleep(Body& body);
    /// After a change in whom the body may meet.
    void Reconsider(Body& body);

    /// Enables a fixture, or takes note of changes to one.
    void Place(Fixture& fixture, const Placement& placement);
    /// Its pairs end without an event.
    void Disable(Fixture& fixture);
    void SetIgnored(Fixture& first, Fixture& second, bool isIgnored);

    /// No holder takes the wheel off.
    void Mount(Wheel& wheel, Body* holder);
    /// Makes `link` what is wanted; one without a child ties nothing.
    void Connect(Link& link, const Link& wanted);

    /// Moves everything that is awake.
    void Step(float step);
    const std::vector<Body*>& MovedBodies() const { return moved; }
    int AwakeCount() const { return static_cast<int>(awake.size()); }
    bool HasMoved(const Body& body) const;
    /// Finds what entered, stays in and left the triggers. A stay is reported where either side hears it.
    void TestTriggers();

    /// What has happened since the list was last emptied.
    std::vector<TouchEvent>& Events() { return events; }
    /// The bodies that have woken up since the list was last emptied.
    std::vector<Body*>& Woken() { return woken; }

private:
    void UpdatePairs();
    void WakeNeighbours(const Fixture& fixture);
    void Detach(Fixture& fixture);
    void Attach(Fixture& fixture, Body* holder);

    void GatherIsland(Body& seed);
    void Join(Body* body);
    void Collide(Pair& pair);
    void SolveIsland(float step);
    /// Wakes the sleepers that the island leaned on harder than they may bear asleep; they move from the next step.
    void WakePressedSleepers();
    void SettleIsland(float step);
    void StopAtObstacles();
    void FinishMoves();
    /// Tests whether the two of a trigger pair overlap, and reports where that has changed.
    void TestTrigger(Pair& pair);
    void Report(const Pair& pair, TouchPhase phase);

    BroadPhase broadPhase;
    Solver solver;
    Island island;
    std::vector<std::size_t> islandEvents;  ///< for each of the island's contacts, its place among the events
    std::vector<Body*> awake;
    std::vector<Body*> moved;
    std::vector<TouchEvent> events;
    std::vector<Body*> woken;
    long long stepNumber = 0;
};

}  // namespace Engine::Physics
