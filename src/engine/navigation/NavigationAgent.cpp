/*
 * Leads an object over a navigation mesh towards a goal. `goal` keeps the point asked for, while
 * `corridor` ties the agent to one mesh and holds the current path. `Follow` brings the corridor
 * in line with the transform and may replace or drop it, so callers go through it before using the
 * corridor. Each frame, `OnFrame` lets `Walk` turn the path into velocity, position and facing.
 */
#include "engine/navigation/NavigationAgent.h"

#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/mesh/NavigationMesh.h"
#include "engine/navigation/mesh/PathCorridor.h"
#include "engine/scene/Essentials.h"

namespace Engine {

namespace {

/// Places nearer to each other than this count as one.
constexpr float Tolerance = 0.05f;

}  // namespace

void NavigationAgent::Describe(TypeBuilder<NavigationAgent>& type) {
    type.Priority(Priority::EngineParts);
    type.Field("Speed", &NavigationAgent::Speed);
    type.Field("StoppingDistance", &NavigationAgent::StoppingDistance);
    type.Field("SnapDistance", &NavigationAgent::SnapDistance);
    type.Field("EntersWater", &NavigationAgent::EntersWater);
    type.Field("MovesTransform", &NavigationAgent::MovesTransform);
    type.Field("Acceleration", &NavigationAgent::Acceleration);
    type.Field("AngularSpeed", &NavigationAgent::AngularSpeed);
    // Properties are read through methods, some of which call `Follow`, so reading one can rebuild
    // the corridor and plan anew.
    type.Property("IsOnMesh", &NavigationAgent::IsOnMesh);
    type.Property("IsStopped", &NavigationAgent::IsStopped);
    type.Property("HasPath", &NavigationAgent::HasPath);
    type.Property("HasArrived", &NavigationAgent::HasArrived);
    type.Property("Status", &NavigationAgent::Status);
    type.Property("Destination", &NavigationAgent::Destination);
    type.Property("SteeringTarget", &NavigationAgent::SteeringTarget);
    type.Property("DesiredVelocity", &NavigationAgent::DesiredVelocity);
    type.Property("RemainingDistance", &NavigationAgent::RemainingDistance);
    type.Method("SetDestination", &NavigationAgent::SetDestination);
    type.Method("ResetPath", &NavigationAgent::ResetPath);
    type.Method("Stop", &NavigationAgent::Stop);
    type.Method("Resume", &NavigationAgent::Resume);
}
REGISTER_CLASS(NavigationAgent);

NavigationAgent::NavigationAgent() = default;

// Defaulted here, where `PathCorridor` is a complete type, because destroying the corridor needs
// its definition.
NavigationAgent::~NavigationAgent() = default;

// Returns null when the agent is not running or no mesh lies within `SnapDistance`. The goal
// outlives a lost corridor, so a later call plans the way again once a mesh is in reach.
PathCorridor* NavigationAgent::Follow() {
    if (!IsRunning()) {
        return nullptr;
    }
    const Vector3 position = GetTransform().Position();
    const AreaMask areas = EntersWater ? AllAreas : MaskOf(NavigationArea::Ground);
    // A change of `EntersWater` changes the mask, which retires a corridor made for the other
    // areas.
    if (corridor && corridor->Areas() == areas && corridor->Follow(position, SnapDistance)) {
        return corridor.get();
    }
    corridor.reset();
    if (const std::optional<MeshPlace> place =
            SystemOf<NavigationSystem>().FindNearest(position, SnapDistance, areas)) {
        corridor = std::make_unique<PathCorridor>(*place->Mesh, place->Point, areas);
        if (goal) {
            corridor->Take(corridor->Plan(*goal));
        }
    }
    return corridor.get();
}

bool NavigationAgent::SetDestination(Vector3 point) {
    if (!IsRunning() || !point.IsFinite()) {
        return false;
    }
    // Asking again for nearly the same point keeps a complete path. The distance is measured from
    // the stored goal, so a target that creeps along triggers a new plan once it is 0.05 away. An
    // incomplete path is always planned again.
    if (goal && Vector3::Distance(*goal, point) < Tolerance && Status() == PathStatus::Complete) {
        Resume();
        return true;
    }
    // The old path would only be mended to be thrown away.
    ResetPath();
    return SetPath(CalculatePath(point));
}

NavigationPath NavigationAgent::CalculatePath(Vector3 point) {
    // Plans without taking the path or changing the goal.
    return point.IsFinite() && Follow() ? corridor->Plan(point) : NavigationPath{.Goal = point};
}

bool NavigationAgent::SetPath(const NavigationPath& path) {
    if (!IsRunning() || !path.Goal.IsFinite()) {
        return false;
    }
    // With the goal cleared first, a corridor that `Follow` has to rebuild does not plan a way to
    // the old goal.
    ResetPath();
    if (Follow()) {
        corridor->Take(path);
    }
    // Stored even when no mesh was found, so that `Follow` can plan the path later.
    goal = path.Goal;
    Resume();
    return HasPath();
}

void NavigationAgent::ResetPath() {
    // The corridor stays for its place on the mesh, and `velocity` is left alone, so a moving
    // agent brakes instead of halting at once.
    goal.reset();
    if (corridor) {
        corridor->Clear();
    }
}

PathStatus NavigationAgent::Status() {
    return goal && Follow() ? corridor->Status() : PathStatus::None;
}

Vector3 NavigationAgent::Destination() {
    // This is where the path ends, which can differ from the point asked for.
    return HasPath() ? corridor->End() : GetTransform().Position();
}

Vector3 NavigationAgent::SteeringTarget() {
    return HasPath() ? corridor->NextCorner() : GetTransform().Position();
}

bool NavigationAgent::HasArrived() {
    if (!HasPath()) {
        return false;
    }
    // No path is shorter than the straight line, which is cheaper to measure.
    const float nearEnough = StoppingDistance + Tolerance;
    // Both tests are needed: a goal 1 metre away through a wall may be 8 metres away on foot.
    return Vector3::Distance(corridor->Position(), corridor->End()) <= nearEnough && RemainingDistance() <= nearEnough;
}

Vector3 NavigationAgent::DesiredVelocity() {
    if (isStopped || !HasPath() || HasArrived()) {
        return Vector3::Zero;
    }
    // Always full speed; `Walk` does the braking.
    return (corridor->NextCorner() - corridor->Position()).Normalized() * Speed;
}

float NavigationAgent::RemainingDistance() {
    return HasPath() ? corridor->RemainingDistance() : 0.0f;
}

PathSample NavigationAgent::SampleAhead(float distance, AreaMask allowed) {
    return Follow() ? corridor->SampleAhead(distance, allowed) : PathSample{.Position = GetTransform().Position()};
}

// Does not call `Follow`, so it changes nothing and may show a path from before the last move.
List<Vector3> NavigationAgent::CornersLastKnown() const {
    List<Vector3> corners;
    if (corridor && corridor->Status() != PathStatus::None) {
        for (const NavigationPoint& corner : corridor->Corners(false)) {
            corners.push_back(corner.Position);
        }
    }
    return corners;
}

void NavigationAgent::OnFrame() {
    // `Follow` comes last, so a paused or externally moved agent skips its work. `Walk` uses the
    // corridor without a null check and depends on this call.
    if (MovesTransform && Time::Delta() > 0.0f && Follow()) {
        Walk(Time::Delta());
    }
}

void NavigationAgent::Walk(float seconds) {
    const float room = std::max(0.0f, RemainingDistance() - StoppingDistance);
    // The square root is the highest speed from which the agent can still brake within `room`:
    // with an acceleration of 8 and 1 metre left, 4 metres per second.
    const Vector3 wanted = Vector3::ClampLength(DesiredVelocity(), std::sqrt(2.0f * Acceleration * room));
    velocity = Vector3::MoveTowards(velocity, wanted, Acceleration * seconds);
    if (velocity == Vector3::Zero) {
        return;
    }
    // Keeps a long frame from carrying the agent past its stopping distance. Without a path `room`
    // is 0, so the limit is lifted to let the agent coast to rest.
    const Vector3 step = Vector3::ClampLength(velocity * seconds, HasPath() ? room : Math::Infinity);
    corridor->Slide(corridor->Position() + step);
    Transform& transform = GetTransform();
    // The position is read back from the corridor, as sliding may end elsewhere than the step
    // aimed.
    transform.SetPosition(corridor->Position());
    // Dropping the height keeps the agent upright on slopes. With no level movement there is no
    // heading, and the rotation stays.
    if (const Vector3 heading = velocity.WithY(0.0f).Normalized(); heading != Vector3::Zero) {
        const Quaternion facing = Quaternion::LookRotation(heading);
        transform.SetRotation(Quaternion::RotateTowards(transform.Rotation(), facing, AngularSpeed * seconds));
    }
}

// Forgets the goal, the motion and the stop, so an agent enabled again starts at rest with nowhere
// to go.
void NavigationAgent::OnDisable() {
    corridor.reset();
    goal.reset();
    velocity = Vector3::Zero;
    isStopped = false;
}

}  // namespace Engine
