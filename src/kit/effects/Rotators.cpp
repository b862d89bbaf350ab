/*
 * Turns objects a little in each frame. The running angles are kept in the components' own fields
 * and moved on by `Advance`; the transform is read only for the angles of axes that stay still.
 * `RotateFx` turns z alone, while the other two share `TurnAxes` and choose their axes by flags.
 */
#include "kit/effects/Rotators.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Pellum::Framework {

namespace {

// The new angle is both stored and returned. What goes past the full turn is dropped: 350 with a
// step of 15 gives 0, not 5.
float Advance(float& angle, float step) {
    angle = angle + step >= 360.0f ? 0.0f : angle + step;
    return angle;
}

/// The axes that do not turn keep their present angles.
void TurnAxes(Transform& transform, std::array<float*, 3> angles, Vector3 step, std::array<bool, 3> turns) {
    const Vector3 present = transform.LocalEulerAngles();
    // All three angles are written together, so the still ones must be handed back too. `Advance`
    // runs only for a turning axis, so the running angle of a still one waits where it was.
    transform.SetLocalEulerAngles({turns[0] ? Advance(*angles[0], step.x) : present.x,
                                   turns[1] ? Advance(*angles[1], step.y) : present.y,
                                   turns[2] ? Advance(*angles[2], step.z) : present.z});
}

}  // namespace

REGISTER_CLASS(RotateFx);

void RotateFx::Describe(TypeBuilder<RotateFx>& type) {
    type.Field("speed", &RotateFx::speed);
    type.Field("z", &RotateFx::z);
}

void RotateFx::OnFrame() {
    GetTransform().SetLocalEulerAngles(GetTransform().LocalEulerAngles().WithZ(Advance(z, speed * Time::Delta())));
}

REGISTER_CLASS(RotateConfigFx);

void RotateConfigFx::Describe(TypeBuilder<RotateConfigFx>& type) {
    type.Field("speedX", &RotateConfigFx::speedX);
    type.Field("speedY", &RotateConfigFx::speedY);
    type.Field("speedZ", &RotateConfigFx::speedZ);
    type.Field("rotateX", &RotateConfigFx::rotateX);
    type.Field("rotateY", &RotateConfigFx::rotateY);
    type.Field("rotateZ", &RotateConfigFx::rotateZ);
    type.Field("x", &RotateConfigFx::x);
    type.Field("y", &RotateConfigFx::y);
    type.Field("z", &RotateConfigFx::z);
}

void RotateConfigFx::OnFrame() {
    TurnAxes(GetTransform(), {&x, &y, &z}, Vector3{speedX, speedY, speedZ} * Time::Delta(),
             {rotateX, rotateY, rotateZ});
}

REGISTER_CLASS(RotateEffect);

void RotateEffect::Describe(TypeBuilder<RotateEffect>& type) {
    type.Field("xSpeed", &RotateEffect::xSpeed);
    type.Field("ySpeed", &RotateEffect::ySpeed);
    type.Field("zSpeed", &RotateEffect::zSpeed);
    type.Field("x", &RotateEffect::x);
    type.Field("y", &RotateEffect::y);
    type.Field("z", &RotateEffect::z);
    type.Field("unscaleTime", &RotateEffect::unscaleTime);
    type.Field("xValue", &RotateEffect::xValue);
    type.Field("yValue", &RotateEffect::yValue);
    type.Field("zValue", &RotateEffect::zValue);
}

void RotateEffect::OnFrame() {
    // At a speed of 50 and a frame of 0.02 seconds the step is 1 degree.
    const float seconds = unscaleTime ? Time::UnscaledDelta() : Time::Delta();
    TurnAxes(GetTransform(), {&xValue, &yValue, &zValue}, Vector3{xSpeed, ySpeed, zSpeed} * seconds, {x, y, z});
}

}  // namespace Pellum::Framework
