#include "engine/physics/simulation/Simulation.h"

#include <algorithm>
#include <utility>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/base/Prefetch.h"
#include "engine/physics/geometry/BulletMath.h"
#include "engine/physics/geometry/Proximity.h"
#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Link.h"
#include "engine/physics/simulation/Motion.h"
#include "engine/physics/simulation/Wheel.h"

namespace Engine::Physics {

namespace {

constexpr float RestingSpeed = 0.04f;     ///< metres a second
constexpr float RestingTurnSpeed = 0.1f;  ///< radians a second
constexpr float SecondsBeforeSleep = 0.5f;
constexpr float FastestSolvedTurn = 25.0f;  ///< radians a second; beyond it a step's straight lines tear links
/// Metres a second. A sleeper that something meets faster, or that the solver presses hard enough to start it so
/// fast, wakes.
constexpr float WakingSpeed = 0.1f;
/// Of the normal's height, beyond which a sleeper lies on what it touches rather than leans against it.
constexpr float SupportingSlope = 0.5f;

bool IsAtRest(const Body& body) {
    const auto isDriven = [](const Wheel* wheel) {
        return wheel->State.MotorTorque != 0.0f && wheel->State.BrakeTorque == 0.0f;
    };
    return body.Velocity.Length() < RestingSpeed && body.AngularVelocity.Length() < RestingTurnSpeed &&
           std::ranges::none_of(body.Wheels, isDriven);
}

/// Linked bodies stop together, or an obstacle would tear off the one that meets it.
void ShareWithLinked(const Body& body) {
    for (const Link* link : body.Links) {
        Body* other = link->OtherThan(body);
        if (other && other->IsDynamic() && other->FreeShare > body.FreeShare) {
            other->FreeShare = body.FreeShare;
            ShareWithLinked(*other);
        }
    }
}

/// The dynamic body of the pair that sleeps while the other is awake, or none.
Body* LeanedOnSleeper(const Pair& pair) {
    Body* first = pair.First->Holder;
    Body* second = pair.Second->Holder;
    const auto isSleeper = [](const Body* body) { return body && body->IsDynamic() && !body->IsAwake; };
    if (isSleeper(first) && second && second->IsAwake) {
        return first;
    }
    if (isSleeper(second) && first && first->IsAwake) {
        return second;
    }
    return nullptr;
}

/// Whether the sleeper may stay asleep while the awake one of the pair touches it: it does not lie on the awake one,
/// which could go from under it, and the awake one meets it slowly at every point.
bool MayLeanOn(Pair& pair, const Body& sleeper) {
    const bool isFirst = pair.First->Holder == &sleeper;
    const Body& mover = isFirst ? *pair.Second->Holder : *pair.First->Holder;
    const btPersistentManifold& points = pair.Points.ForSolver();
    for (int index = 0; index < points.getNumContacts(); ++index) {
        const btManifoldPoint& point = points.getContactPoint(index);
        // The normal points at the first fixture.
        const Vector3 towardsSleeper = FromBullet(point.m_normalWorldOnB) * (isFirst ? 1.0f : -1.0f);
        if (towardsSleeper.y > SupportingSlope ||
            mover.VelocityAt(FromBullet(point.getPositionWorldOnB())).Length() >= WakingSpeed) {
            return false;
        }
    }
    return true;
}

/// The impulse that the solver has pressed on the pair with, along the normal and across it.
float PressingImpulse(Pair& pair) {
    const btPersistentManifold& points = pair.Points.ForSolver();
    float impulse = 0.0f;
    for (int index = 0; index < points.getNumContacts(); ++index) {
        const btManifoldPoint& point = points.getContactPoint(index);
        impulse += std::abs(point.getAppliedImpulse()) + std::abs(point.m_appliedImpulseLateral1) +
                   std::abs(point.m_appliedImpulseLateral2);
    }
    return impulse;
}

Vector3 VelocityOf(const Fixture& fixture) {
    return fixture.Holder ? fixture.Holder->Velocity : Vector3::Zero;
}

/// Whether the answer of a trigger pair's last test still holds. Cars stopped nose to tail in a jam keep their sensors
/// deep in the car ahead, and hardly move.
bool HoldsLastTest(const Pair& pair) {
    return pair.TestedLeeway > 0.0f && pair.First->Form.FarthestMoveSince(pair.FirstTested) +
                                               pair.Second->Form.FarthestMoveSince(pair.SecondTested) <
                                           pair.TestedLeeway;
}

/// A walk of bodies that waits for each record in turn waits mostly for memory: a body's list of fixtures, each
/// fixture and each fixture's list of pairs lie apart, and each is found only through the one before it. So the walk
/// asks for them in stages, each for a body nearer than the last, and each stage reads only what an earlier one has
/// asked for.
void PrefetchAhead(const std::vector<Body*>& bodies, std::size_t index) {
    constexpr std::size_t Stride = 2;  ///< bodies between stages
    const auto ahead = [&](std::size_t stage) { return index + stage * Stride < bodies.size(); };
    if (ahead(4)) {
        PrefetchWhole(*bodies[index + 4 * Stride]);
    }
    if (ahead(3)) {
        Prefetch(bodies[index + 3 * Stride]->Fixtures.data());
    }
    if (ahead(2)) {
        for (const Fixture* fixture : bodies[index + 2 * Stride]->Fixtures) {
            PrefetchWhole(*fixture);
        }
    }
    if (ahead(1)) {
        for (const Fixture* fixture : bodies[index + Stride]->Fixtures) {
            Prefetch(fixture->SolidPairs.data());
        }
    }
}

}  // namespace

void Simulation::Add(Body& body) {
    body.IsSimulated = true;
    body.IsMassStale = true;
    Wake(body);
}

void Simulation::Remove(Body& body, bool keepsFixtures) {
    while (!body.Fixtures.empty()) {
        Fixture& fixture = *body.Fixtures.back();
        if (keepsFixtures) {
            Place(fixture, {fixture.Form, nullptr, fixture.Layer, fixture.IsTrigger});
        } else {
            Disable(fixture);
        }
    }
    while (!body.Wheels.empty()) {
        Mount(*body.Wheels.back(), nullptr);
    }
    while (!body.Links.empty()) {
        Connect(*body.Links.back(), {});
    }
    Sleep(body);
    std::erase(moved, &body);
    std::erase(woken, &body);
    body.IsSimulated = false;
    body.Carrier = nullptr;
}

void Simulation::Wake(Body& body) {
    body.SecondsAtRest = 0.0f;
    if (body.IsSimulated && !body.IsAwake) {
        body.IsAwake = true;
        awake.push_back(&body);
        woken.push_back(&body);
    }
}

void Simulation::Sleep(Body& body) {
    body.Stop();
    body.IsAwake = false;
    std::erase(awake, &body);
}

void Simulation::Reconsider(Body& body) {
    for (Fixture* fixture : body.Fixtures) {
        broadPhase.Reconsider(*fixture);
        WakeNeighbours(*fixture);
    }
    Wake(body);
}

void Simulation::Place(Fixture& fixture, const Placement& placement) {
    fixture.HearsStay = placement.HearsStay;
    if (fixture.IsTrigger != placement.IsTrigger) {
        Disable(fixture);
        fixture.IsTrigger = placement.IsTrigger;
    }
    Body* holder = placement.Holder;
    const Pose frame = holder ? holder->Frame * placement.Form.Frame : placement.Form.Frame;
    const bool hasNewRole = !fixture.IsEnabled || fixture.Holder != holder || fixture.Layer != placement.Layer;
    const bool hasNewForm = !fixture.Form.HasFormOf(placement.Form);
    if (!hasNewRole && !hasNewForm && frame == fixture.Form.Frame) {
        return;
    }
    if (hasNewRole) {
        fixture.Layer = placement.Layer;
        Attach(fixture, holder);
    }
    if (hasNewForm) {
        for (Pair* pair : fixture.Pairs) {
            pair->Points.Clear();
            pair->TestedLeeway = 0.0f;
        }
    }
    if (holder && fixture.IsSolid()) {
        holder->IsMassStale = holder->IsMassStale || hasNewForm || fixture.LocalFrame != placement.Form.Frame;
        Wake(*holder);
    }
    fixture.LocalFrame = placement.Form.Frame;
    fixture.Form = placement.Form;
    fixture.Form.Frame = frame;
    broadPhase.Place(fixture, holder ? holder->Travel : Vector3::Zero);
    WakeNeighbours(fixture);
}

void Simulation::Disable(Fixture& fixture) {
    WakeNeighbours(fixture);
    if (fixture.Holder) {
        broadPhase.Remove(fixture);
    } else {
        broadPhase.DropPairs(fixture);
    }
    Detach(fixture);
    fixture.IsEnabled = false;
}

void Simulation::SetIgnored(Fixture& first, Fixture& second, bool isIgnored) {
    std::erase(first.Ignored, second.Number);
    std::erase(second.Ignored, first.Number);
    if (isIgnored) {
        first.Ignored.push_back(second.Number);
        second.Ignored.push_back(first.Number);
    }
    broadPhase.Reconsider(first);
}

void Simulation::Mount(Wheel& wheel, Body* holder) {
    if (wheel.Holder == holder) {
        return;
    }
    if (wheel.Holder) {
        std::erase(wheel.Holder->Wheels, &wheel);
        Wake(*wheel.Holder);
    }
    wheel.Holder = holder;
    wheel.Ground.reset();
    if (holder) {
        holder->Wheels.push_back(&wheel);
        holder->AreWheelsStale = true;
        Wake(*holder);
    }
}

void Simulation::Connect(Link& link, const Link& wanted) {
    const bool hasNewBodies = link.Child != wanted.Child || link.Parent != wanted.Parent;
    if (hasNewBodies) {
        for (Body* body : {link.Child, link.Parent, wanted.Child, wanted.Parent}) {
            if (body) {
                std::erase(body->Links, &link);
                if (body == wanted.Child || body == wanted.Parent) {
                    body->Links.push_back(&link);
                }
                body->IsMassStale = true;
                Reconsider(*body);
            }
        }
    } else if (link.Child && (link.Turning != wanted.Turning || link.Sliding != wanted.Sliding)) {
        Wake(*link.Child);
    }
    link = wanted;
}

void Simulation::Step(float step) {
    ++stepNumber;
    for (Body* body : moved) {
        body->Travel = Vector3::Zero;
    }
    moved.clear();
    UpdatePairs();
    // By index, as an island wakes the sleepers that it touches.
    for (std::size_t index = 0; index < awake.size(); ++index) {
        PrefetchAhead(awake, index);
        Body& body = *awake[index];
        if (body.IsKinematic) {
            body.Stop();
            body.IsAwake = false;
        } else if (body.VisitedStep != stepNumber) {
            GatherIsland(body);
            SolveIsland(step);
            SettleIsland(step);
        }
    }
    std::erase_if(awake, [](const Body* body) { return !body->IsAwake; });
    StopAtObstacles();
    FinishMoves();
}

bool Simulation::HasMoved(const Body& body) const {
    return body.VisitedStep == stepNumber;
}

void Simulation::TestTriggers() {
    UpdatePairs();
    for (const std::unique_ptr<Pair>& pair : broadPhase.TriggerPairs()) {
        const Fixture& first = *pair->First;
        const Fixture& second = *pair->Second;
        if (pair->TestedMoves != first.Moves + second.Moves) {
            pair->TestedMoves = first.Moves + second.Moves;
            if (!HoldsLastTest(*pair)) {
                TestTrigger(*pair);
            }
        }
        // In a crowd most overlaps are of sensors that only ask who came and went.
        if (pair->IsTouching && (first.HearsStay || second.HearsStay)) {
            Report(*pair, TouchPhase::Stay);
        }
    }
}

void Simulation::TestTrigger(Pair& pair) {
    const Fixture& first = *pair.First;
    const Fixture& second = *pair.Second;
    OverlapVerdict verdict;
    if (first.Box.Overlaps(second.Box)) {
        verdict = CompareOverlap(first.Form, second.Form);
    }
    pair.TestedLeeway = verdict.Leeway;
    pair.FirstTested = first.Form.Frame;
    pair.SecondTested = second.Form.Frame;
    if (verdict.IsOverlapping != pair.IsTouching) {
        pair.IsTouching = verdict.IsOverlapping;
        Report(pair, verdict.IsOverlapping ? TouchPhase::Begin : TouchPhase::End);
    }
}

void Simulation::UpdatePairs() {
    // A sleeper must learn both that its support has gone and that something has appeared inside it.
    const auto wakeBoth = [this](const Pair& pair) {
        for (Body* body : {pair.First->Holder, pair.Second->Holder}) {
            if (body && !body->IsAwake && body->IsDynamic() && !pair.IsTrigger) {
                Wake(*body);
            }
        }
    };
    const auto begin = [&](const Pair& pair) {
        if (pair.First->Box.Overlaps(pair.Second->Box)) {
            wakeBoth(pair);
        }
    };
    broadPhase.UpdatePairs(begin, [&](const Pair& pair) {
        if (pair.IsTouching) {
            Report(pair, TouchPhase::End);
            wakeBoth(pair);
        }
    });
}

void Simulation::WakeNeighbours(const Fixture& fixture) {
    if (!fixture.IsSolid()) {
        return;
    }
    for (const Pair* pair : fixture.SolidPairs) {
        const Fixture& other = pair->OtherThan(fixture);
        if (other.Holder && (pair->IsTouching || fixture.Box.Overlaps(other.Box))) {
            Wake(*other.Holder);
        }
    }
}

void Simulation::Detach(Fixture& fixture) {
    if (Body* holder = std::exchange(fixture.Holder, nullptr)) {
        std::erase(holder->Fixtures, &fixture);
        if (fixture.IsSolid()) {
            holder->IsMassStale = true;
            Wake(*holder);
        }
    }
}

void Simulation::Attach(Fixture& fixture, Body* holder) {
    Detach(fixture);
    fixture.IsEnabled = true;
    fixture.Holder = holder;
    if (holder) {
        holder->Fixtures.push_back(&fixture);
        holder->IsMassStale = holder->IsMassStale || fixture.IsSolid();
    }
    broadPhase.Reconsider(fixture);
}

void Simulation::GatherIsland(Body& seed) {
    island.Bodies.clear();
    island.Contacts.clear();
    island.Links.clear();
    island.Leanings.clear();
    islandEvents.clear();
    Join(&seed);
    // Bodies join as their contacts are found, so few lie ahead of the walk: the stages of `PrefetchAhead` come one
    // body apart here, and the first is asked for as a body joins.
    for (std::size_t index = 0; index < island.Bodies.size(); ++index) {
        if (index + 2 < island.Bodies.size()) {
            for (const Fixture* fixture : island.Bodies[index + 2]->Fixtures) {
                PrefetchWhole(*fixture);
            }
        }
        if (index + 1 < island.Bodies.size()) {
            for (const Fixture* fixture : island.Bodies[index + 1]->Fixtures) {
                Prefetch(fixture->SolidPairs.data());
            }
        }
        const Body& body = *island.Bodies[index];
        for (const Fixture* fixture : body.Fixtures) {
            for (const Pair* pair : fixture->SolidPairs) {
                Prefetch(pair);
            }
        }
        for (const Fixture* fixture : body.Fixtures) {
            for (Pair* pair : fixture->SolidPairs) {
                if (std::exchange(pair->VisitedStep, stepNumber) != stepNumber) {
                    Collide(*pair);
                }
            }
        }
        for (Link* link : body.Links) {
            if (std::exchange(link->VisitedStep, stepNumber) != stepNumber) {
                island.Links.push_back(link);
                Join(link->OtherThan(body));
            }
        }
    }
    std::ranges::sort(island.Links, {}, &Link::Number);
}

void Simulation::Join(Body* body) {
    if (body && body->IsDynamic() && std::exchange(body->VisitedStep, stepNumber) != stepNumber) {
        if (!body->IsAwake) {
            Wake(*body);
        }
        island.Bodies.push_back(body);
        Prefetch(body->Fixtures.data());
    }
}

void Simulation::Collide(Pair& pair) {
    const bool wasTouching = std::exchange(pair.IsTouching, pair.Points.Update(*pair.First, *pair.Second));
    if (pair.IsTouching) {
        island.Contacts.push_back(&pair);
        islandEvents.push_back(events.size());
        Report(pair, wasTouching ? TouchPhase::Stay : TouchPhase::Begin);
        // Something that only leans on a sleeper leaves it asleep: a fighter standing against a body lying still
        // would otherwise have the whole body solved with it at every step.
        if (const Body* sleeper = LeanedOnSleeper(pair); sleeper && MayLeanOn(pair, *sleeper)) {
            island.Leanings.push_back(&pair);
            return;
        }
        Join(pair.First->Holder);
        Join(pair.Second->Holder);
    } else if (wasTouching) {
        Report(pair, TouchPhase::End);
        // What a sleeper leaned on may have held it up, at whatever slope; going, slowly or not, it lets it fall.
        if (Body* sleeper = LeanedOnSleeper(pair)) {
            Wake(*sleeper);
        }
    }
}

void Simulation::SolveIsland(float step) {
    for (Body* body : island.Bodies) {
        body->UpdateMass();
        body->StartFrame = body->Frame;
        if (body->AreWheelsStale) {
            ProbeWheels(*body, broadPhase);
        }
        LoadWheels(*body);
        body->Accelerate(step);
        DriveWheels(*body, step);
    }
    solver.Solve(island, step);
    WakePressedSleepers();
    for (std::size_t index = 0; index < island.Contacts.size(); ++index) {
        island.Contacts[index]->Points.Describe(events[islandEvents[index]].Touch);
    }
    for (Body* body : island.Bodies) {
        body->LimitTurning(island.Links.empty() ? body->MaxAngularSpeed
                                                : std::max(body->MaxAngularSpeed, FastestSolvedTurn));
        Integrate(*body, step);
        moved.push_back(body);
    }
    for (const Link* link : island.Links) {
        CloseGap(*link);
    }
}

void Simulation::WakePressedSleepers() {
    for (Pair* pair : island.Leanings) {
        // Joined through another of its contacts after all, it was solved as it should be.
        if (Body* sleeper = LeanedOnSleeper(*pair); sleeper && PressingImpulse(*pair) >= WakingSpeed * sleeper->Mass) {
            Wake(*sleeper);
        }
    }
}

void Simulation::SettleIsland(float step) {
    bool maySleep = true;
    for (Body* body : island.Bodies) {
        body->Travel = body->Center() - body->StartFrame.TransformPoint(body->LocalCenter);
        const bool isStill = IsAtRest(*body) && body->Travel.Length() < RestingSpeed * step;
        body->SecondsAtRest = isStill ? body->SecondsAtRest + step : 0.0f;
        maySleep = maySleep && body->SecondsAtRest >= SecondsBeforeSleep;
    }
    if (maySleep) {
        for (Body* body : island.Bodies) {
            body->Stop();
            body->IsAwake = false;
            for (Wheel* wheel : body->Wheels) {
                wheel->State.Spin = 0.0f;
            }
        }
    }
}

void Simulation::StopAtObstacles() {
    for (Body* body : moved) {
        body->FreeShare = FreeShareOfTravel(*body, broadPhase);
    }
    for (Body* body : moved) {
        ShareWithLinked(*body);
    }
    for (Body* body : moved) {
        ShortenTravel(*body);
    }
}

void Simulation::FinishMoves() {
    for (std::size_t index = 0; index < moved.size(); ++index) {
        PrefetchAhead(moved, index);
        const Body* body = moved[index];
        for (Fixture* fixture : body->Fixtures) {
            fixture->Form.Frame = body->Frame * fixture->LocalFrame;
            broadPhase.Place(*fixture, body->Travel);
        }
    }
    // The game reads its wheels before the next step, and a stiff anti-roll flips a car on readings a step old.
    for (Body* body : moved) {
        ProbeWheels(*body, broadPhase);
    }
}

void Simulation::Report(const Pair& pair, TouchPhase phase) {
    TouchEvent& event = events.emplace_back();
    event.Phase = phase;
    event.IsTrigger = pair.IsTrigger;
    event.Touch.Own = pair.First->Owner;
    event.Touch.Other = pair.Second->Owner;
    event.Touch.RelativeVelocity = VelocityOf(*pair.Second) - VelocityOf(*pair.First);
}

}  // namespace Engine::Physics
