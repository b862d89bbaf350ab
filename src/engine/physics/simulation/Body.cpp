/*
 * Works out how a body's matter is spread and turns pushes into changes of velocity. `UpdateMass`
 * finds the centre and the inertia once they are stale, and `InverseInertia` makes of them the
 * response to a turning push. `ApplyImpulse` and `BodyPushes` act at once, whereas `Accelerate`
 * uses up what was queued for the step. The mass is divided by unchecked, so it must not be zero.
 */
#include "engine/physics/simulation/Body.h"

#include <utility>

#include "engine/physics/Gravity.h"
#include "engine/physics/simulation/Fixture.h"

namespace Engine::Physics {

namespace {

/// A hull counts as the box around it.
float VolumeOf(const Shape& shape) {
    if (shape.IsRound()) {
        // A ball cut in two with a tube between: radius 0.5 and half length 0.5 give pi * 0.25 *
        // (0.67 + 1), about 1.31. A half length of 0 leaves the ball.
        return Math::Pi * shape.Radius * shape.Radius * (4.0f / 3.0f * shape.Radius + 2.0f * shape.HalfSize.y);
    }
    const Vector3 size = shape.LocalBounds().Size();
    return size.x * size.y * size.z;
}

/// The mean squared distance of a shape's matter from its centre, along each of its own axes.
Vector3 SpreadOf(const Shape& shape) {
    if (!shape.IsRound()) {
        const Vector3 extents = shape.LocalBounds().Extents;
        return Vector3::Scale(extents, extents) / 3.0f;
    }
    const float radius = shape.Radius;
    const float halfLength = shape.HalfSize.y;
    // The tube's part of the volume, 0.6 for a radius and a half length of 0.5 each. It weighs the
    // tube's spread against that of the caps below.
    const float tubeShare = halfLength / (halfLength + 2.0f / 3.0f * radius);
    const float ball = radius * radius / 5.0f;
    // The centre of a half ball lies 3/8 of the radius beyond the tube's end; twice that makes the
    // 0.75.
    const float caps = ball + halfLength * (halfLength + 0.75f * radius);
    const float across = Math::Lerp(ball, radius * radius / 4.0f, tubeShare);
    return {across, Math::Lerp(caps, halfLength * halfLength / 3.0f, tubeShare), across};
}

Vector3 Squared(Vector3 vector) {
    return Vector3::Scale(vector, vector);
}

Vector3 CenterInBody(const Fixture& fixture) {
    return fixture.LocalFrame.TransformPoint(fixture.Form.LocalBounds().Center);
}

Vector3 SpreadInBody(const Fixture& fixture, Vector3 center) {
    const Vector3 own = SpreadOf(fixture.Form);
    const Quaternion rotation = fixture.LocalFrame.Rotation;
    // Each of the shape's axes adds its spread to the body's axes by the square of its share in
    // them. The distance between the centres comes on top: 2 metres along x add 4 to x.
    return Squared(rotation * Vector3::Right) * own.x + Squared(rotation * Vector3::Up) * own.y +
           Squared(rotation * Vector3::Forward) * own.z + Squared(CenterInBody(fixture) - center);
}

Vector3 Turn(const Body& body, Vector3 angularImpulse) {
    // The inertia is kept along the body's axes, so the impulse is turned into them and the result
    // back out.
    const Quaternion rotation = body.Frame.Rotation;
    return rotation * Vector3::Scale(body.InverseInertia(), rotation.Inverse() * angularImpulse);
}

}  // namespace

Vector3 Body::InverseInertia() const {
    Vector3 inverse;
    for (int axis = 0; axis < 3; ++axis) {
        // No inertia on an axis means no turning about it, rather than a division by zero.
        inverse[axis] = Inertia[axis] > 0.0f ? FreeAxes[axis] / Inertia[axis] : 0.0f;
    }
    return inverse;
}

void Body::UpdateMass() {
    if (!std::exchange(IsMassStale, false)) {
        return;
    }
    float volume = 0.0f;
    Vector3 moment;
    for (const Fixture* fixture : Fixtures) {
        // Triggers have no weight. The others count by volume, as if all were of one density.
        const float share = fixture->IsSolid() ? VolumeOf(fixture->Form) : 0.0f;
        volume += share;
        moment += CenterInBody(*fixture) * share;
    }
    if (!HasOwnCenter) {
        LocalCenter = volume > 0.0f ? moment / volume : Vector3::Zero;
    }
    if (HasOwnInertia) {
        return;
    }
    constexpr float SpreadWithoutShape = 0.5f;
    // Without a solid fixture the inertia comes to 0.5 + 0.5 = 1 per unit of mass about each axis.
    Vector3 spread = volume > 0.0f ? Vector3::Zero : Vector3::One * SpreadWithoutShape;
    for (const Fixture* fixture : Fixtures) {
        if (fixture->IsSolid() && volume > 0.0f) {
            // Measured from `LocalCenter`, which therefore has to be settled first.
            spread += SpreadInBody(*fixture, LocalCenter) * (VolumeOf(fixture->Form) / volume);
        }
    }
    if (!Links.empty()) {
        // A slender limb spins up so easily that the solver cannot keep a chain of them calm.
        constexpr float LeastLinkedSpread = 0.015f;
        spread = Vector3::Max(spread, Vector3::One * LeastLinkedSpread);
    }
    Inertia = Vector3{spread.y + spread.z, spread.x + spread.z, spread.x + spread.y} * Mass;
}

void Body::ApplyImpulse(Vector3 impulse, Vector3 point) {
    BodyPushes(*this).Apply(impulse, point);
}

void Body::Accelerate(float step) {
    Velocity += Impulse / Mass + VelocityChange + (UsesGravity ? Gravity * step : Vector3::Zero);
    // Strong drag over a long step would turn the factor negative and the motion around: 60 * 0.02
    // gives -0.2, which becomes 0.
    Velocity *= std::max(0.0f, 1.0f - Drag * step);
    AngularVelocity += Turn(*this, AngularImpulse) + AngularVelocityChange;
    AngularVelocity *= std::max(0.0f, 1.0f - AngularDrag * step);
    LimitTurning(MaxAngularSpeed);
    ClearQueue();
}

void Body::LimitTurning(float mostSpeed) {
    if (FreeAxes != Vector3::One) {
        // `FreeAxes` are the body's own, so the velocity is masked in its space.
        AngularVelocity = Frame.Rotation * Vector3::Scale(FreeAxes, Frame.Rotation.Inverse() * AngularVelocity);
    }
    AngularVelocity = Vector3::ClampLength(AngularVelocity, mostSpeed);
}

void Body::ClearQueue() {
    Impulse = AngularImpulse = VelocityChange = AngularVelocityChange = Vector3::Zero;
}

BodyPushes::BodyPushes(Body& body)
    : body(body),
      center(body.Center()),
      rotation(body.Frame.Rotation),
      inverseRotation(rotation.Inverse()),
      inverseInertia(body.InverseInertia()) {}

void BodyPushes::Apply(Vector3 impulse, Vector3 point) {
    body.Velocity += impulse / body.Mass;
    body.AngularVelocity +=
        rotation * Vector3::Scale(inverseInertia, inverseRotation * Vector3::Cross(point - center, impulse));
}

void Body::Stop() {
    Velocity = AngularVelocity = Travel = Vector3::Zero;
    ClearQueue();
}

}  // namespace Engine::Physics
