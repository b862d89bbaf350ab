/*
 * Turns the drag of one finger into a pair of axes, as a floating stick or as a pad for the view.
 * Both let the base class claim or drop the finger first, then clear `input`, so a control without
 * a finger reads zero. The stick measures the distance from where the finger came down, the pad
 * the movement since the last frame.
 */
#include "game/input/touch/AxisControls.h"

#include "engine/render/Texture.h"
#include "engine/scene/Essentials.h"
#include "game/input/touch/LayoutRecord.h"

using namespace Engine;

namespace Game::Inputs {

namespace {

// Shrinks the angle from straight up and keeps the length. With a share of 0.5, a push to the
// right at 90 degrees becomes one at 45, so (1, 0) turns into about (0.71, 0.71).
Vector2 BentUpwards(Vector2 vector, float share) {
    const float fromUp = std::atan2(vector.x, vector.y) * (1.0f - share);
    return Vector2{std::sin(fromUp), std::cos(fromUp)} * vector.Length();
}

Rect SquareAround(Vector2 centre, float side) {
    return Rect{centre.x, centre.y, 0.0f, 0.0f}.Grown(side / 2.0f);
}

}  // namespace

REGISTER_CLASS(Stick);
REGISTER_CLASS(CameraPanel);

void Stick::Describe(TypeBuilder<Stick>& type) {
    type.Inherits<BaseControl>();
    type.Field("CircleSize", &Stick::CircleSize);
    type.Field("HitSize", &Stick::HitSize);
    type.Field("MoveControlsCircle", &Stick::MoveControlsCircle);
    type.Field("MoveControlsHit", &Stick::MoveControlsHit);
    type.Field("Sensitivity", &Stick::Sensitivity);
    type.State("input", &Stick::input);
}

void Stick::Exchange(LayoutRecord& record) {
    BaseControl::Exchange(record);
    record.Exchange("CircleSize", CircleSize);
    record.Exchange("HitSize", HitSize);
    record.Exchange("Sensitivity", Sensitivity);
    record.Exchange("MoveControlsCircle", MoveControlsCircle);
    record.Exchange("MoveControlsHit", MoveControlsHit);
}

void Stick::GameUpdate() {
    BaseControl::GameUpdate();
    input = {};
    // A knob as large as its circle leaves no reach to divide by.
    if (TouchIndex == NoTouch || Reach() <= 0.0f) {
        return;
    }
    Vector2 deflection = (TouchAt(TouchIndex).Position - TouchAt(TouchIndex).StartPosition) / Reach();
    if (Sensitivity < 1.0f) {
        deflection = BentUpwards(deflection, Math::Clamp01(1.0f - Sensitivity));
    }
    // Multiplying by the length squares the deflection but keeps its direction. With the default
    // sizes the reach is 64 pixels, so 32 pixels to the right give 0.5 and then 0.25, while 96
    // give 2.25, cut to 1. Each axis is cut on its own.
    input = Vector2::Max(-Vector2::One, Vector2::Min(deflection * deflection.Length(), Vector2::One));
}

void Stick::Draw() const {
    if (TouchIndex == NoTouch) {
        return;
    }
    const SimTouch& touch = TouchAt(TouchIndex);
    // The knob stops at the rim, though the finger may go on.
    const Vector2 knob = touch.StartPosition + Vector2::ClampLength(touch.Position - touch.StartPosition, Reach());
    DrawPicture(SquareAround(FromTop(touch.StartPosition), CircleSize), MoveControlsCircle);
    DrawPicture(SquareAround(FromTop(knob), HitSize), MoveControlsHit);
}

void CameraPanel::Describe(TypeBuilder<CameraPanel>& type) {
    type.Inherits<BaseControl>();
    type.Field("Sensitivity", &CameraPanel::Sensitivity);
    type.State("input", &CameraPanel::input);
}

void CameraPanel::Exchange(LayoutRecord& record) {
    BaseControl::Exchange(record);
    record.Exchange("Sensitivity", Sensitivity);
}

void CameraPanel::GameUpdate() {
    BaseControl::GameUpdate();
    input = {};
    if (TouchIndex == NoTouch) {
        // Otherwise the end of this drag would jolt the view when the next finger comes down.
        cameraFilter.Reset({});
        return;
    }
    cameraFilter.AddSample(Vector2::Scale(TouchAt(TouchIndex).DeltaPosition, Sensitivity));
    input = cameraFilter.GetValue();
}

}  // namespace Game::Inputs
