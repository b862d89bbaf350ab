/*
 * Moves, measures and turns vectors. The `Vector2` functions lift their arguments onto the plane z
 * = 0 and reuse the `Vector3` ones. `Slerp` and `RotateTowards` split a vector into direction and
 * length, turn the first with a `Quaternion` and change the second as a plain number.
 */
#include "engine/math/Vector.h"

#include "engine/math/Quaternion.h"

namespace Engine {

namespace {

Vector3 OnPlane(Vector2 vector) {
    return {vector.x, vector.y, 0.0f};
}

}  // namespace

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maximumStep) {
    return Vector3::MoveTowards(OnPlane(current), OnPlane(target), maximumStep).XY();
}

Vector2 Vector2::ClampLength(Vector2 vector, float maximumLength) {
    return Vector3::ClampLength(OnPlane(vector), maximumLength).XY();
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    return Vector3::Angle(OnPlane(from), OnPlane(to));
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return Vector3::SignedAngle(OnPlane(from), OnPlane(to), Vector3::Forward);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maximumStep) {
    const float distance = Distance(current, target);
    // The test for zero distance matters when `maximumStep` is negative, where the second test
    // fails and the division would give NaN.
    return distance == 0.0f || distance <= maximumStep ? target : current + (target - current) / distance * maximumStep;
}

Vector3 Vector3::ClampLength(Vector3 vector, float maximumLength) {
    return vector.LengthSquared() > maximumLength * maximumLength ? vector.Normalized() * maximumLength : vector;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // Adding zero turns a dot product of -0, which would read as 180 degrees, into +0.
    return std::atan2(Cross(from, to).Length(), Dot(from, to) + 0.0f) * Math::RadiansToDegrees;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Parallel and opposite vectors have no cross product, and `Sign` counts zero as positive, so
    // opposite ones give +180.
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onto) {
    const Vector3 direction = onto.Normalized();
    // A zero `onto` projects to zero, so `ProjectOnPlane` then returns its vector unchanged.
    return direction * Dot(vector, direction);
}

Vector3 Vector3::AnyPerpendicular() const {
    // This is the part of `Up` at right angles to the vector, so `FromTo` makes a half turn
    // between level directions about the vertical. A vertical vector leaves nothing, and `Right`
    // is used.
    const Vector3 aroundUp = Cross(*this, Cross(Up, *this)).Normalized();
    return aroundUp == Zero ? Right : aroundUp;
}

Vector3 Vector3::Slerp(Vector3 from, Vector3 to, float factor) {
    // A vector without direction has no arc to follow, so the blend is a straight line.
    if (from.Normalized() == Zero || to.Normalized() == Zero) {
        return Lerp(from, to, factor);
    }
    const Quaternion turn = Quaternion::Slerp(Quaternion::Identity, Quaternion::FromTo(from, to), factor);
    return turn * from.Normalized() * Math::Lerp(from.Length(), to.Length(), factor);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maximumDegrees, float maximumLengthChange) {
    if (current.Normalized() == Zero || target.Normalized() == Zero) {
        return MoveTowards(current, target, maximumLengthChange);
    }
    const Quaternion wholeTurn = Quaternion::FromTo(current, target);
    const Quaternion turn = Quaternion::RotateTowards(Quaternion::Identity, wholeTurn, maximumDegrees);
    // Direction and length have separate limits, so one can reach the target before the other.
    return turn * current.Normalized() * Math::MoveTowards(current.Length(), target.Length(), maximumLengthChange);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                            float maximumSpeed) {
    const float time = std::max(smoothTime, Math::ShortestSmoothTime);
    const float frequency = 2.0f / time;
    const float decay = Math::SmoothDampDecay(frequency * deltaTime);
    // Clamping the length rather than each component keeps the pull aimed at the target and the
    // speed limit equal in all directions.
    const Vector3 offset = ClampLength(current - target, maximumSpeed * time);
    const Vector3 drift = (velocity + offset * frequency) * deltaTime;
    const Vector3 next = current - offset + (offset + drift) * decay;
    velocity = (velocity - drift * frequency) * decay;
    // A positive dot product means that `next` lies beyond the target as seen from `current`.
    if (Dot(target - current, next - target) > 0.0f) {
        velocity = Zero;
        return target;
    }
    return next;
}

}  // namespace Engine
