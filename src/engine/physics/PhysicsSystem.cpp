/*
 * Runs physics through the phases of a frame and carries data between components and the
 * simulation. Changed parts wait in queues by stage and catch up before the solver runs; its
 * results are then written back to the transforms, and its touch events are delivered as hooks.
 * Components that rest with a sleeping body are woken from the simulation's list of woken bodies.
 * Because writing a pose also reports a move, a flag tells the system's own writes from those of
 * other code.
 */
#include "engine/physics/PhysicsSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/base/Prefetch.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Simulation.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/content/Content.h"
#include "engine/scene/runtime/Lifecycle.h"

namespace Engine {

using Physics::TouchEvent;

namespace {

// The phase is used as an index, so both arrays must keep the order begin, stay, end of its enum.
Hook HookFor(const TouchEvent& event) {
    constexpr std::array ContactHooks{Hook::ContactBegin, Hook::ContactStay, Hook::ContactEnd};
    constexpr std::array TriggerHooks{Hook::TriggerEnter, Hook::TriggerStay, Hook::TriggerExit};
    return (event.IsTrigger ? TriggerHooks : ContactHooks)[static_cast<std::size_t>(event.Phase)];
}

// Retells the contact from the other side. OtherBody is left alone, because DeliverTo looks it up
// anew before each delivery of a contact.
void TurnAround(Contact& contact) {
    std::swap(contact.Own, contact.Other);
    contact.RelativeVelocity = -contact.RelativeVelocity;
    contact.Impulse = -contact.Impulse;
    for (ContactPoint& point : contact.PointStore) {
        point.Normal = -point.Normal;
    }
}

void DeliverTo(SceneObject& object, TouchEvent& event) {
    const Hook hook = HookFor(event);
    if (!Hooks::IsHeard(object, hook)) {
        return;
    }
    if (event.IsTrigger) {
        Hooks::Deliver(object, hook, *event.Touch.Other);
    } else {
        event.Touch.OtherBody = event.Touch.Other->Body();
        Hooks::Deliver(object, hook, event.Touch);
    }
}

void DeliverToOwnSide(TouchEvent& event) {
    const Collider* own = event.Touch.Own.Get();
    if (!own || !own->IsRunning() || !event.Touch.Other) {
        return;
    }
    // Read before the first delivery, so a hook that changes the hierarchy does not change which
    // body hears the event next.
    const Ref<RigidBody> body = own->Body();
    DeliverTo(own->GetObject(), event);
    // A collider on the body's own object would otherwise hear the event twice.
    if (body && &body->GetObject() != &own->GetObject()) {
        DeliverTo(body->GetObject(), event);
    }
}

// Counts the bodies that carry this one: 0 for a free body, 2 for one on a body that is itself
// carried.
int DepthOf(const Physics::Body& body) {
    return body.Carrier ? 1 + DepthOf(*body.Carrier) : 0;
}

}  // namespace

PhysicsSystem::PhysicsSystem()
    : System("physics", {Phase::Input, Phase::BeforeStep, Phase::Solver, Phase::Contacts, Phase::Late}),
      simulation(std::make_unique<Physics::Simulation>()) {
    ReadLayerTable();
}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Run(Phase phase) {
    if (phase == Phase::Input) {
        // Game code that follows should see real poses, not the blended ones of the last frame.
        interpolation.Hide();
        WakeResting();
    } else if (phase == Phase::BeforeStep) {
        // Comes before BeginStep, so that the blend starts from frames that include what code has
        // written since the last step.
        CatchUp(PhysicsPart::Stage::Body);
        interpolation.BeginStep(simulation->MovedBodies());
        WakeResting();
    } else if (phase == Phase::Solver) {
        Step();
    } else if (phase == Phase::Contacts) {
        DeliverEvents();
        WakeResting();
    } else {
        // Bodies that were moved after the solver must be up to date before they are shown.
        CatchUp(PhysicsPart::Stage::Body);
        interpolation.Show(simulation->MovedBodies(), Time::StepFraction());
    }
}

void PhysicsSystem::Enqueue(PhysicsPart& stalePart) {
    StalePartsOf(stalePart.stage).emplace_back(stalePart);
}

void PhysicsSystem::NoteMove(PhysicsPart& part) {
    // The step's own writes are set aside for WritePoses to sort out; marking them stale here
    // would send the solver's results back to it.
    if (isWritingPoses) {
        movedByWriting.push_back(&part);
    } else {
        part.MarkStale();
    }
}

// Does nothing for a body that is awake. Otherwise the component rests until WakeResting finds the
// body among the woken ones.
void PhysicsSystem::RestWhileAsleep(Component& component, const RigidBody& body) {
    if (body.IsSleeping()) {
        restingByBody[body.Id()].emplace_back(component);
        SystemOf<Lifecycle>().SetResting(component, true);
    }
}

void PhysicsSystem::WakeResting() {
    std::vector<Physics::Body*>& woken = simulation->Woken();
    if (restingByBody.empty()) {
        // Cleared even when nothing rests, or an old wake would later rouse a component that has
        // only just gone to rest.
        woken.clear();
        return;
    }
    for (const Physics::Body* body : woken) {
        if (const auto found = restingByBody.find(body->Owner->Id()); found != restingByBody.end()) {
            for (const Ref<Component>& resting : found->second) {
                if (Component* component = resting.Get()) {
                    SystemOf<Lifecycle>().SetResting(*component, false);
                }
            }
            restingByBody.erase(found);
        }
    }
    woken.clear();
}

// Pairs that the table does not name never meet. Each pair is entered in both rows, so it is
// enough to list it under one of its layers: if A lists B, then A's row gets B's bit and B's row
// gets A's.
void PhysicsSystem::ReadLayerTable() {
    const Json& table = Content::Document("config/Layers");
    std::array<std::uint32_t, Layers::Count>& layersMet = simulation->Space().LayersMet;
    layersMet.fill(0);
    for (const auto& [name, others] : table.at("meets").items()) {
        const int layer = Layers::Index(name);
        for (const Json& otherName : others) {
            const int other = Layers::Index(otherName.get<std::string>());
            layersMet[layer] |= LayerMask::OfLayer(other).Bits;
            layersMet[other] |= LayerMask::OfLayer(layer).Bits;
        }
    }
    queriedLayers = LayerMask::Everything;
    for (const Json& name : table.at("hiddenFromQueries")) {
        queriedLayers = queriedLayers & ~LayerMask::Of({name.get<std::string>()});
    }
}

void PhysicsSystem::CatchUp(PhysicsPart::Stage stage) {
    std::vector<Ref<PhysicsPart>>& parts = StalePartsOf(stage);
    // A part that marks itself again waits for the next time.
    const std::size_t count = parts.size();
    // Goes by index up to a count taken beforehand, because catching up may add to this very
    // vector and move its storage.
    for (std::size_t index = 0; index < count; ++index) {
        if (PhysicsPart* part = parts[index].Get()) {
            // Cleared before CatchUp, so that a change made during it queues the part again. It is
            // also cleared for a part that has stopped running, which could otherwise never be
            // queued after it is enabled again.
            part->isStale = false;
            if (part->IsRunning()) {
                Hooks::Guard(*part, "physics", [&] { part->CatchUp(); });
            }
        }
    }
    parts.erase(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(count));
}

// The order matters: joints catch up after the bodies they connect, the hooks' time ends before
// the solver moves anything, and triggers are tested last, against the poses that the step has
// produced.
void PhysicsSystem::Step() {
    CatchUp();
    CatchUp(PhysicsPart::Stage::Joint);
    interpolation.EndHooks();
    simulation->Step(Time::PhysicsStep);
    WritePoses();
    // Kinematic bodies have been carried along.
    CatchUp();
    simulation->TestTriggers();
}

void PhysicsSystem::WritePoses() {
    isWritingPoses = true;
    // A body before those below it, as moving a parent moves its children; most have no body above them.
    const auto write = [](const Physics::Body& body) {
        body.Owner->GetTransform().SetPositionAndRotation(body.Frame.Position, body.Frame.Rotation);
    };
    carriedBodies.clear();
    // Bodies, their components and their transforms lie apart in memory, and only a body's component knows its
    // transform: the component is asked for twice as far ahead as the transform that it leads to.
    const auto& moved = simulation->MovedBodies();
    constexpr std::size_t Ahead = 4;
    // At index 0 this fetches the component of body 8 and the transform of body 4, whose component
    // was asked for four rounds earlier.
    for (std::size_t index = 0; index < moved.size(); ++index) {
        if (index + 2 * Ahead < moved.size()) {
            PrefetchObject(moved[index + 2 * Ahead]->Owner);
        }
        if (index + Ahead < moved.size()) {
            moved[index + Ahead]->Owner->GetTransform().Prefetch();
        }
        const Physics::Body* body = moved[index];
        if (body->Carrier) {
            carriedBodies.emplace_back(DepthOf(*body), body);
        } else {
            write(*body);
        }
    }
    // Sorting by depth puts a carrier before what it carries. Written the other way round, moving
    // the carrier would drag along a body that was already in place.
    std::ranges::stable_sort(carriedBodies, {}, &std::pair<int, const Physics::Body*>::first);
    for (const auto& [depth, body] : carriedBodies) {
        write(*body);
    }
    // Lowered before the loop below, which now decides about each part that the writes have moved.
    isWritingPoses = false;
    for (std::size_t index = 0; index < movedByWriting.size(); ++index) {
        if (index + 2 * Ahead < movedByWriting.size()) {
            PrefetchObject(movedByWriting[index + 2 * Ahead]);
        }
        if (index + Ahead < movedByWriting.size()) {
            movedByWriting[index + Ahead]->GetTransform().Prefetch();
        }
        PhysicsPart* part = movedByWriting[index];
        // The simulation already has the new place of these parts. The others were only dragged
        // along by a parent transform and must catch up.
        if (part->WasMovedByStep()) {
            // A transform reports a change only after its pose has been read.
            part->GetTransform().WorldPose();
        } else {
            part->MarkStale();
        }
    }
    movedByWriting.clear();
}

// Tells both sides of each touch. Every side reaches its collider's object and, if that is another
// one, its body's, so one touch can be heard by up to four objects.
void PhysicsSystem::DeliverEvents() {
    // Only a step adds events, so the hooks cannot disturb this list.
    for (TouchEvent& event : simulation->Events()) {
        DeliverToOwnSide(event);
        TurnAround(event.Touch);
        DeliverToOwnSide(event);
    }
    simulation->Events().clear();
}

}  // namespace Engine
