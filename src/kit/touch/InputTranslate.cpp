/*
 * Turns the fingers' mean movement into a world point for listeners, then smooths the move they
 * make. What is not yet shown is carried over to the next call.
 */
#include "kit/touch/InputTranslate.h"

#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/pointers/Fingers.h"

using namespace Engine;

namespace Pellum::Framework {

void DragRelay::Describe(TypeBuilder<DragRelay>& type) {
    type.Field("sensitivity", &DragRelay::sensitivity);
    type.Field("damping", &DragRelay::damping);
    type.Field("inertia", &DragRelay::inertia);
}

void DragRelay::OnCreate() {
    _camera = Camera::Main();
}

void DragRelay::Translate(const Signal<Vector3>& listeners) {
    Transform& transform = GetTransform();
    const Vector3 before = transform.LocalPosition();
    const List<Ref<Finger>> fingers = SystemOf<Fingers>().OnGame();
    constexpr float Stillness = 1e-10f;  // squared pixels: a smaller movement is noise
    if (const Vector2 movement = Fingers::Mean(fingers, &Finger::Delta); movement.LengthSquared() >= Stillness) {
        const Vector3 shift = Vector3{movement.x, movement.y, 0.0f} * sensitivity;
        // The shift is added in pixels and the point keeps its screen depth, so a drag does not
        // change the distance from the camera's plane.
        listeners.Emit(_camera->ScreenToWorldPoint(_camera->WorldToScreenPoint(transform.Position()) + shift));
    }
    // Listeners must move the object during the emit, as the move is measured here.
    remainingTranslation += transform.LocalPosition() - before;

    // With damping 10 and a delta of 0.1 s the share is about 0.63: of 10 units, 6.3 show now and
    // 3.7 remain. Damping 0 shows nothing.
    const float shown = damping < 0.0f ? 1.0f : 1.0f - std::exp(-damping * Time::Delta());
    Vector3 remainder = Vector3::Lerp(remainingTranslation, Vector3::Zero, shown);
    transform.SetLocalPosition(before + remainingTranslation - remainder);
    if (fingers.empty() && inertia > 0.0f && damping > 0.0f) {
        // Puts back part of what was just shown, so the object glides on: 10 left, 4 after damping
        // and inertia 0.5 give 7.
        remainder = Vector3::Lerp(remainder, remainingTranslation, inertia);
    }
    remainingTranslation = remainder;
}

REGISTER_CLASS(InputTranslate);

void InputTranslate::Describe(TypeBuilder<InputTranslate>& type) {
    type.Inherits<DragRelay>();
    type.Field("OnTranslate", &InputTranslate::OnTranslate);
}

REGISTER_CLASS(InputHelper);
REGISTER_CLASS(InputTranslatePhysics);

}  // namespace Pellum::Framework
