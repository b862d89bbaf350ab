/*
 * Reads zoom, rotation and pan from the first two touch slots. Zoom and rotation get the vector
 * between the fingers from `ClaimPair` and compare it with the one kept from the update before, so
 * the first update of a pair only sets the starting value. Pan also works with a single finger,
 * and with two it reports only after enough updates in which they moved together. Its counting
 * runs before the fingers are read, and so judges the state left by the previous update.
 */
#include "game/input/touch/Gestures.h"

#include "engine/base/Enumeration.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/debug/DebugGui.h"
#include "game/input/touch/LayoutRecord.h"

using namespace Engine;

namespace Game::Inputs {

namespace {

// Multiplied by the frame time: at 60 frames a second, a sixth of the remaining gap is closed each
// frame.
constexpr float FollowRate = 10.0f;  // a second, at which smoothed values close in on the fingers
constexpr int OperationsToPan = 4;

}  // namespace

REGISTER_CLASS(Zoom);
REGISTER_CLASS(Rotate);
REGISTER_CLASS(Pan);

void Gesture::Describe(TypeBuilder<Gesture>& type) {
    type.Inherits<BaseControl>();
    type.Field("Sensitivity", &Gesture::Sensitivity);
    type.State("Active", &Gesture::Active);
}

void Gesture::Exchange(LayoutRecord& record) {
    BaseControl::Exchange(record);
    record.Exchange("Sensitivity", Sensitivity);
}

void Gesture::Init(const TouchProcessor& processor) {
    constexpr int AfterSimpleControls = 2;
    BaseControl::Init(processor);
    Side = ControlSide::Arbitrary;
    Priority = AfterSimpleControls;
}

void Gesture::Draw() const {
    DebugGui::Box(Area(), EnumName(Type()) + " area");
}

// Both fingers must have come down inside the area, though they may leave it later. A replaced
// finger yields one empty result, which makes the callers forget their old value and start again
// from the new pair.
std::optional<Vector2> Gesture::ClaimPair() {
    // A slot that starts anew holds another finger, from which the gesture must not jump.
    const bool isReplaced =
        Active && (TouchAt(0).Status == TouchStatus::Start || TouchAt(1).Status == TouchStatus::Start);
    Active = !isReplaced && StartedInside(TouchAt(0)) && StartedInside(TouchAt(1));
    TouchIndex = Active ? 0 : NoTouch;
    TouchIndexAux = Active ? 1 : NoTouch;
    return Active ? std::optional(TouchAt(1).Position - TouchAt(0).Position) : std::nullopt;
}

void Zoom::Describe(TypeBuilder<Zoom>& type) {
    type.Inherits<Gesture>();
    type.Field("ReverseZoom", &Zoom::ReverseZoom);
    type.State("ZoomDelta", &Zoom::ZoomDelta);
}

void Zoom::Exchange(LayoutRecord& record) {
    Gesture::Exchange(record);
    record.Exchange("ReverseZoom", ReverseZoom);
}

void Zoom::DetectTouches() {
    constexpr float ZoomPerPixel = 0.01f;
    const std::optional<Vector2> span = ClaimPair();
    ZoomDelta = 0.0f;
    // Zero stands for no earlier distance. Storing the first one without a result keeps the zoom
    // from jumping.
    if (!span || lastDistance <= 0.0f) {
        lastDistance = span ? span->Length() : 0.0f;
        return;
    }
    const float smoothed = Math::Lerp(lastDistance, span->Length(), FollowRate * Time::Delta());
    // Spreading the fingers gives a negative value unless reversed. From 200 to 260 pixels at 60
    // frames a second, the smoothed distance is 210, so the result is -0.1 times the sensitivity.
    ZoomDelta = (lastDistance - smoothed) * ZoomPerPixel * (ReverseZoom ? -Sensitivity : Sensitivity);
    // Keeping the smoothed distance, not the real one, lets the rest of the movement come out over
    // the next updates.
    lastDistance = smoothed;
}

void Rotate::Describe(TypeBuilder<Rotate>& type) {
    type.Inherits<Gesture>();
    type.State("RotateAngle", &Rotate::RotateAngle);
}

void Rotate::DetectTouches() {
    constexpr float Gain = 20.0f;
    const std::optional<Vector2> span = ClaimPair();
    // Only the turn since the last update counts. One degree gives 20 times 0.01745, about 0.35,
    // at a sensitivity of 1.
    const float degrees = span && lastVector ? Vector2::SignedAngle(*lastVector, *span) : 0.0f;
    RotateAngle = Sensitivity * Gain * degrees * Math::DegreesToRadians;
    // An empty span clears the old vector too, so the next pair starts from zero.
    lastVector = span;
}

void Pan::Describe(TypeBuilder<Pan>& type) {
    type.Inherits<Gesture>();
    type.Field("DoublePan", &Pan::DoublePan);
    type.State("PanPosition", &Pan::PanPosition);
    type.State("Operations", &Pan::Operations);
}

void Pan::Exchange(LayoutRecord& record) {
    Gesture::Exchange(record);
    record.Exchange("DoublePan", DoublePan);
}

// The answer is a point on the screen, not a movement.
Vector2 Pan::GetPan() const {
    return Active && Operations >= OperationsToPan ? PanPosition : Vector2::Zero;
}

void Pan::GameUpdate() {
    // This has to come first: the detection that follows may overrule the count, setting it to the
    // threshold for one finger or to zero for two without `DoublePan`.
    CountOperations();
    Gesture::GameUpdate();
}

// Each update with movement adds one, and about every tenth of a second takes one away, so a
// steady movement gains while stray ones fade. From the full 20, resting fingers fall below the
// threshold of 4 after 17 such steps, some 1.7 seconds.
void Pan::CountOperations() {
    constexpr int MostOperations = 20;
    constexpr float SecondsToForgetOne = 0.1f;
    if (!Active) {
        OperationTimer = 0.0f;
        Operations = 0;
        return;
    }
    OperationTimer += Time::Delta();
    if (Operating) {
        Operations = std::min(Operations + 1, MostOperations);
    }
    if (OperationTimer > SecondsToForgetOne) {
        OperationTimer = 0.0f;
        Operations = std::max(Operations - 1, 0);
    }
    // Runs down only while a finger is held, because of the early return above.
    negTimeout -= Time::Delta();
    if (negTimeout > 0.0f) {
        Operations = 0;
    }
}

void Pan::DetectTouches() {
    ClaimFingers();
    Active = TouchIndex != NoTouch || TouchIndexAux != NoTouch;
    if (!Active) {
        Operating = false;
        PanPosition = {};
        offset = {};
        return;
    }
    // The first finger leads when it is held; the second stands in for it, shifted by the offset.
    const Vector2 point = TouchAt(TouchIndex != NoTouch ? TouchIndex : TouchIndexAux).Position + offset;
    Operating = point != PanPosition;
    // A single finger has nothing to agree with, so its pan is reported at once.
    if (TouchIndex == NoTouch || TouchIndexAux == NoTouch) {
        Operations = OperationsToPan;
    } else if (DoublePan) {
        CompareFingers();
    } else {
        Operations = 0;
    }
    PanPosition = point;
}

void Pan::ClaimFingers() {
    const SimTouch& first = TouchAt(0);
    const SimTouch& second = TouchAt(1);
    if (!first.IsDown() && TouchIndex != NoTouch) {
        // The pan goes on from the same point with the other finger.
        TouchIndex = NoTouch;
        // With the first finger lifted at (300, 400) and the second at (500, 400), the offset is
        // (-200, 0), which puts the second finger's point back at (300, 400).
        offset = first.Position - second.Position;
    } else if (first.Status == TouchStatus::Start && StartedInside(first)) {
        TouchIndex = 0;
        RestartFromFingers();
    }
    // No offset is needed here, since the pan already follows the first finger if that is still
    // down.
    if (!second.IsDown()) {
        TouchIndexAux = NoTouch;
    } else if (second.Status == TouchStatus::Start && StartedInside(second)) {
        TouchIndexAux = 1;
        RestartFromFingers();
    }
}

// Tells a pan from a pinch or a twist by comparing the directions in which the fingers move. The
// start points trail behind the fingers, so the vector from each to its finger is a smoothed
// direction of movement.
void Pan::CompareFingers() {
    constexpr float LeastAgreement = 0.8f;
    constexpr float BlockedSeconds = 1.0f;
    const Vector2 first = TouchAt(0).Position;
    const Vector2 second = TouchAt(1).Position;
    if (negTimeout > 0.0f) {
        RestartFromFingers();
    } else {
        start0 = Vector2::Lerp(start0, first, FollowRate * Time::Delta());
        start1 = Vector2::Lerp(start1, second, FollowRate * Time::Delta());
    }
    const float agreement = Vector2::Dot((first - start0).Normalized(), (second - start1).Normalized());
    // The dot product of two directions is the cosine of the angle between them, so 0.8 allows
    // about 37 degrees.
    Operating = Operating && agreement >= LeastAgreement;
    // More than 90 degrees apart, the fingers work against each other, and the pan is blocked for
    // a second.
    if (agreement < 0.0f) {
        negTimeout = BlockedSeconds;
    }
    // While nothing has been counted the trail is dropped, so the next comparison sees only fresh
    // movement.
    if (Operations == 0) {
        RestartFromFingers();
    }
}

// Clearing the offset puts the pan back on the leading finger's own position.
void Pan::RestartFromFingers() {
    start0 = TouchAt(0).Position;
    start1 = TouchAt(1).Position;
    offset = {};
}

}  // namespace Game::Inputs
