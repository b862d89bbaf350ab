#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/NavigationPath.h"
#include "engine/scene/Component.h"

namespace Engine {

class PathCorridor;

/// Knows the way from its object to a destination. By default it is only a compass: ask it for the steering target or
/// the desired velocity and move the object yourself, by any means; the path follows.
///
/// Every call is harmless while it is disabled or has no mesh: it then has no path and points at its own position.
/// A destination given without a mesh is taken up once there is one. Disabling the agent forgets the destination.
class NavigationAgent final : public Component {
public:
    static void Describe(TypeBuilder<NavigationAgent>& type);

    NavigationAgent();
    ~NavigationAgent() override;

    float Speed = 3.5f;             ///< metres a second
    float StoppingDistance = 0.0f;  ///< metres before the end of the path at which it wants to stand
    float SnapDistance = 10.0f;     ///< metres from the mesh up to which it counts as being on it
    bool EntersWater = true;        ///< it prefers land in any case

    bool MovesTransform = false;  ///< whether it walks its object along the path itself
    float Acceleration = 12.0f;   ///< metres a second squared, when it does
    float AngularSpeed = 240.0f;  ///< degrees a second at which it then turns the object; 0 leaves the rotation alone

    /// Plans at once, ends a `Stop`, and answers `HasPath`. Repeating a destination costs nothing.
    bool SetDestination(Vector3 point);

    /// The way to a point, without taking it.
    NavigationPath CalculatePath(Vector3 point);

    /// Takes such a way, and ends a `Stop`.
    bool SetPath(const NavigationPath& path);
    void ResetPath();

    /// A stopped agent keeps its path and its steering target, but wants no velocity.
    void Stop() { isStopped = true; }
    void Resume() { isStopped = false; }
    bool IsStopped() const { return isStopped; }

    bool IsOnMesh() { return Follow() != nullptr; }
    bool HasPath() { return Status() != PathStatus::None; }
    PathStatus Status();

    /// Where the path ends, which is on the mesh.
    Vector3 Destination();

    /// The next corner of the path.
    Vector3 SteeringTarget();

    /// Within `StoppingDistance` of the end of its path: it has no way left to go.
    bool HasArrived();

    /// Towards that corner at `Speed`; zero when it is stopped, has no path or has arrived.
    Vector3 DesiredVelocity();

    /// At which it moves its object.
    Vector3 Velocity() const { return velocity; }

    /// Metres along the path.
    float RemainingDistance();

    /// Looks up to `distance` metres along the path, but not into an area outside `allowed`.
    PathSample SampleAhead(float distance, AreaMask allowed = AllAreas);

    /// The path as it was when the agent was last asked anything. For drawing, which must not change a run.
    List<Vector3> CornersLastKnown() const;

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    /// Brings the corridor up to the object's position; null when there is no mesh there.
    PathCorridor* Follow();
    void Walk(float seconds);

    std::unique_ptr<PathCorridor> corridor;
    std::optional<Vector3> goal;
    Vector3 velocity;
    bool isStopped = false;
};

}  // namespace Engine
