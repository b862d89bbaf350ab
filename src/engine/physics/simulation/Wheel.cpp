#include "engine/physics/simulation/Wheel.h"

#include <array>
#include <span>
#include <vector>

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/BroadPhase.h"

namespace Engine::Physics {

namespace {

float CarriedMass(const Body& body) {
    return body.Mass / static_cast<float>(body.Wheels.size());
}

Vector3 HubOf(const Wheel& wheel) {
    return (wheel.Holder->Frame * wheel.LocalFrame).TransformPoint(Vector3::Down * wheel.Extension());
}

bool IsPartOf(const Body* part, const Body& body) {
    return part && (part == &body || IsPartOf(part->Carrier, body));
}

Cast GroundProbeOf(const Wheel& wheel) {
    const Pose top = wheel.Holder->Frame * wheel.LocalFrame;
    return {top.Position, top.Rotation * Vector3::Down, wheel.Settings.SuspensionDistance + wheel.Settings.Radius};
}

/// Steps one wheel against the motion from before any tyre pushed, so that their order does not pull the body aside.
void Roll(Wheel& wheel, Vector3 velocityBefore, Vector3 turningBefore, float step, BodyPushes& pushes) {
    const Body& body = *wheel.Holder;
    const Vector3 hub = wheel.Hub;
    const Vector3 velocity = velocityBefore + Vector3::Cross(turningBefore, hub - pushes.Center());
    const Vector3 heading = body.Frame.Rotation * wheel.LocalFrame.Rotation *
                            Vector3{Math::Sin(wheel.SteerAngle), 0.0f, Math::Cos(wheel.SteerAngle)};
    const Vector3 normal = wheel.Ground ? wheel.Ground->Normal : Vector3::Zero;
    const Vector3 side = Vector3::Cross(normal, heading).Normalized();
    const Vector3 forward = Vector3::Cross(side, normal);

    const WheelLoad load{
        CarriedMass(body), wheel.Load, {Vector3::Dot(velocity, side), Vector3::Dot(velocity, forward)}};
    const Vector2 impulse = StepWheel(wheel.Settings, wheel.State, load, step);
    pushes.Apply(side * impulse.x + forward * impulse.y, hub);
    wheel.RollAngle = Math::Repeat(wheel.RollAngle + wheel.State.Spin * step * Math::RadiansToDegrees, 360.0f);
}

/// A box around every place that the probes pass, and a little more, so that rounding loses none of what they meet.
Bounds RegionOf(std::span<const Cast> probes) {
    constexpr float Rounding = 0.02f;
    Bounds region{probes.front().Origin, Vector3::Zero};
    for (const Cast& probe : probes) {
        region.Include({probe.Origin, Vector3::One * (probe.Radius + Rounding)});
        region.Include({probe.Origin + probe.Direction * probe.Distance, Vector3::One * (probe.Radius + Rounding)});
    }
    return region;
}

bool Encloses(const Bounds& outer, const Bounds& inner) {
    const Vector3 spare = outer.Extents - inner.Extents - Abs(outer.Center - inner.Center);
    return spare.x >= 0.0f && spare.y >= 0.0f && spare.z >= 0.0f;
}

/// The streets and buildings round the wheels hardly ever change, so they are looked up in their tree only when the
/// wheels have rolled a metre away from where they were last gathered, or when one of them has changed.
const std::vector<const Fixture*>& StillGroundsNear(Body& body, std::span<const Cast> probes,
                                                    const BroadPhase& broadPhase) {
    constexpr float Roll = 1.0f;  ///< metres
    StillGrounds& near = body.NearGrounds;
    const Bounds reach = RegionOf(probes);
    if (!near.IsKnown || near.StillSolidChanges != broadPhase.StillSolidChanges() || !Encloses(near.Region, reach)) {
        near.Region = {reach.Center, reach.Extents + Vector3::One * Roll};
        near.Fixtures.clear();
        broadPhase.GatherStillSolids(near.Region, near.Fixtures);
        near.StillSolidChanges = broadPhase.StillSolidChanges();
        near.IsKnown = true;
    }
    return near.Fixtures;
}

}  // namespace

float Wheel::Extension() const {
    const float travel = Settings.SuspensionDistance;
    return Ground ? Math::Clamp(Ground->Distance - Settings.Radius, 0.0f, travel) : travel;
}

void ProbeWheels(Body& body, const BroadPhase& broadPhase) {
    body.AreWheelsStale = false;
    const std::size_t count = body.Wheels.size();
    if (count == 0) {
        return;
    }
    constexpr std::size_t UsualWheelCount = 8;
    std::array<Cast, UsualWheelCount> usualProbes;
    std::array<const Fixture*, UsualWheelCount> usualGrounds{};
    std::vector<Cast> moreProbes;
    std::vector<const Fixture*> moreGrounds;
    if (count > UsualWheelCount) {
        moreProbes.resize(count);
        moreGrounds.resize(count);
    }
    const std::span<Cast> probes = moreProbes.empty() ? std::span(usualProbes).first(count) : std::span(moreProbes);
    const std::span<const Fixture*> grounds =
        moreGrounds.empty() ? std::span(usualGrounds).first(count) : std::span(moreGrounds);
    FixtureFilter ground{0, false, false};
    for (std::size_t index = 0; index < count; ++index) {
        Wheel& wheel = *body.Wheels[index];
        probes[index] = GroundProbeOf(wheel);
        wheel.Ground.reset();
        ground.Layers |= broadPhase.LayersMet[wheel.Layer];
    }
    const auto visit = [&](int index, const Fixture& fixture) {
        Wheel& wheel = *body.Wheels[index];
        Cast& ray = probes[index];
        if (fixture.IsSolid() && !IsPartOf(fixture.Holder, body) && broadPhase.LayersMeet(wheel.Layer, fixture.Layer)) {
            const std::optional<CastHit> hit = CastAgainst(ray, fixture.Form);
            // Of two grounds equally near, such as slabs that meet, the older wins, whatever the order of the search.
            const bool isNearest = hit && (!grounds[index] || hit->Distance < ray.Distance ||
                                           (hit->Distance == ray.Distance && fixture.Number < grounds[index]->Number));
            if (isNearest) {
                wheel.Ground = hit;
                wheel.GroundCollider = fixture.Owner;
                grounds[index] = &fixture;
                ray.Distance = hit->Distance;
            }
        }
        return ray.Distance;
    };
    // Each probe meets the static solids in the order in which a walk of their trees would come to them.
    const std::vector<const Fixture*>& stillGrounds = StillGroundsNear(body, probes, broadPhase);
    for (int index = 0; index < static_cast<int>(count); ++index) {
        for (const Fixture* fixture : stillGrounds) {
            if (fixture->IsEnabled && BoundsTree::Meets(probes[index], fixture->Room)) {
                visit(index, *fixture);
            }
        }
    }
    // The wheels of a body lie close together, so one walk of the trees serves them all.
    broadPhase.ForEachAlongEach(probes, ground, visit);
}

void LoadWheels(Body& body) {
    for (Wheel* wheel : body.Wheels) {
        wheel->Load = 0.0f;
        wheel->Hub = HubOf(*wheel);
        if (wheel->Ground) {
            const float risingSpeed = Vector3::Dot(body.VelocityAt(wheel->Hub), wheel->Ground->Normal);
            wheel->Load = SuspensionForce(wheel->Settings, CarriedMass(body), wheel->Ground->Distance, risingSpeed);
        }
    }
}

void DriveWheels(Body& body, float step) {
    if (body.Wheels.empty()) {
        return;
    }
    BodyPushes pushes(body);
    for (const Wheel* wheel : body.Wheels) {
        if (wheel->Ground) {
            pushes.Apply(wheel->Ground->Normal * (wheel->Load * step), wheel->Hub);
        }
    }
    const Vector3 velocity = body.Velocity;
    const Vector3 turning = body.AngularVelocity;
    for (Wheel* wheel : body.Wheels) {
        Roll(*wheel, velocity, turning, step, pushes);
    }
}

}  // namespace Engine::Physics
