#pragma once

#include <vector>

#include "engine/math/Geometry.h"
#include "engine/math/Pose.h"

namespace Engine {
class RigidBody;
}

namespace Engine::Physics {

struct Fixture;
struct Link;
struct Wheel;

/// The static solids that the wheels may stand on while they stay in a region.
struct StillGrounds {
    Bounds Region;
    unsigned StillSolidChanges = 0;  ///< of the broad phase when they were gathered
    bool IsKnown = false;
    std::vector<const Fixture*> Fixtures;  ///< switched off or not, in the order of a search
};

/// The simulation's side of a `RigidBody`. Vectors are the world's unless they say otherwise.
struct Body {
    RigidBody* Owner = nullptr;
    Pose Frame;  ///< of the object, without scale
    Vector3 Velocity;
    Vector3 AngularVelocity;

    float Mass = 1.0f;
    Vector3 LocalCenter;  ///< of mass
    Vector3 Inertia = Vector3::One;
    bool HasOwnCenter = false;
    bool HasOwnInertia = false;
    bool IsMassStale = true;
    Vector3 FreeAxes = Vector3::One;  ///< 0 for each of the body's axes about which it cannot turn

    float Drag = 0.0f;
    float AngularDrag = 0.05f;
    float MaxAngularSpeed = 7.0f;
    bool UsesGravity = true;
    bool BearsWeight = true;  ///< of a body many times its own weight
    bool Walks = false;       ///< its velocity is set by its steps, whatever it meets
    bool IsKinematic = false;

    // Queued for the next step. Changes of velocity are kept apart, as they do not depend on the mass.
    Vector3 Impulse;
    Vector3 AngularImpulse;
    Vector3 VelocityChange;
    Vector3 AngularVelocityChange;

    std::vector<Fixture*> Fixtures;
    std::vector<Link*> Links;
    std::vector<Wheel*> Wheels;
    bool AreWheelsStale = true;  ///< it or its wheels were changed since they last looked for the ground
    StillGrounds NearGrounds;
    Body* Carrier = nullptr;  ///< the nearest body above it in the scene

    bool IsSimulated = false;
    bool IsAwake = false;
    float SecondsAtRest = 0.0f;
    long long VisitedStep = -1;
    int SolverIndex = 0;
    Pose ShownFrom;          ///< drawing blends from here to the frame
    Pose StartFrame;         ///< where the last step found it
    Vector3 Travel;          ///< of its centre, during the last step
    float FreeShare = 1.0f;  ///< of that travel
    bool WasHeldBack = false;

    bool IsDynamic() const { return !IsKinematic; }
    Vector3 Center() const { return Frame.TransformPoint(LocalCenter); }
    Vector3 InverseInertia() const;
    Vector3 VelocityAt(Vector3 point) const { return Velocity + Vector3::Cross(AngularVelocity, point - Center()); }

    /// Finds the centre of mass and the inertia from the solid fixtures, unless they were set.
    void UpdateMass();
    void ApplyImpulse(Vector3 impulse, Vector3 point);
    /// Applies gravity, everything queued, drag and the limits on turning.
    void Accelerate(float step);
    void LimitTurning(float mostSpeed);
    void ClearQueue();
    void Stop();
};

/// Pushes one body again and again while its frame and its mass stay as they are, as its tyres do within a step:
/// the centre, the turn and the inertia are read once for all the pushes instead of at each of them.
class BodyPushes {
public:
    explicit BodyPushes(Body& body);

    void Apply(Vector3 impulse, Vector3 point);
    Vector3 Center() const { return center; }

private:
    Body& body;
    Vector3 center;
    Quaternion rotation;
    Quaternion inverseRotation;
    Vector3 inverseInertia;
};

}  // namespace Engine::Physics
