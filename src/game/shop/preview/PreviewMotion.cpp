/*
 * Moves what the shop's room shows. `PreviewDragPad` writes a finger's movement to the
 * "Horizontal" axis and sets it back to 0 after each frame; `PreviewRotator` turns its transforms
 * by that axis and eases back to the normal speed once it reads 0. The animation controller passes
 * the chosen pose to the dummy's animator, and two small components turn the sky and a single
 * object.
 */
#include "game/shop/preview/PreviewMotion.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/scene/Essentials.h"
#include "game/input/Controls.h"

using namespace Engine;

namespace Game::Shop {

static constexpr const char* TurningAxis = "Horizontal";

REGISTER_CLASS(PrevewAnimationController);

void PrevewAnimationController::Describe(TypeBuilder<PrevewAnimationController>& type) {
    type.Field("animationToPlay", &PrevewAnimationController::animationToPlay);
    type.State("currenAnimType", &PrevewAnimationController::currenAnimType);
}

void PrevewAnimationController::SetPreviewAnimation(PreviewAnimType type) {
    // Set every time: the animator forgets its parameters whenever the room is hidden.
    currenAnimType = type;
    if (!animator) {
        animator = Find<Animator>();
    }
    // The enum's order matters here: Idle goes out as 0, Rifle as 1 and None as -1.
    animator->SetInt(AnimationStateName, static_cast<int>(type));
}

REGISTER_CLASS(PreviewRotator);

void PreviewRotator::Describe(TypeBuilder<PreviewRotator>& type) {
    type.Field("RotatableTransforms", &PreviewRotator::RotatableTransforms);
    type.Field("normalRotationSpeed", &PreviewRotator::normalRotationSpeed);
    type.State("rotationSpeed", &PreviewRotator::rotationSpeed);
}

void PreviewRotator::OnCreate() {
    for (const Ref<Transform>& turned : RotatableTransforms) {
        defaultRotations.push_back(turned->LocalRotation());
    }
}

void PreviewRotator::ResetRotators() {
    rotationSpeed = normalRotationSpeed;
    x = 1.0f;
    // Counts the recorded rotations, not the transforms, so a call before `OnCreate` finds none
    // and turns nothing back.
    for (int index = 0; index < defaultRotations.Count(); ++index) {
        RotatableTransforms[index]->SetLocalRotation(defaultRotations[index]);
    }
}

void PreviewRotator::OnFrame() {
    constexpr float DegreesPerAxisUnit = -300.0f;
    constexpr float RecoveryPerFrame = 0.01f;
    if (const float drag = Inputs::Controls::GetAxis(TurningAxis); drag != 0.0f) {
        x = 0.0f;
        drug = -drag;
        // A drag of 0.01 gives -3 degrees a frame. After the release x grows by 0.01 a frame, so
        // at x = 0.5 the speed is (-3 + 0.1) / 2 = -1.45, and it is normal again after about 100
        // frames.
        startRotationSpeed = drag * DegreesPerAxisUnit;
    } else {
        x = std::min(x + RecoveryPerFrame, 1.0f);
    }
    rotationSpeed = Math::Lerp(startRotationSpeed, normalRotationSpeed, x);
    for (const Ref<Transform>& turned : RotatableTransforms) {
        // Multiplied from the left, the turn is about the world's vertical, however the object is
        // tilted.
        turned->SetRotation(Quaternion::AngleAxis(rotationSpeed, Vector3::Up) * turned->Rotation());
    }
}

REGISTER_CLASS(PreviewDragPad);

void PreviewDragPad::OnEnable() {
    axis.Register(TurningAxis);
}

void PreviewDragPad::OnDrag(const Pointer& pointer) {
    axis.Set(pointer.Delta.x / Screen::Size().y);
}

REGISTER_CLASS(SkyboxRotate);

void SkyboxRotate::OnPhysicsStep() {
    constexpr float DegreesPerSecond = 0.35f;
    if (const Ref<Material> sky = Lighting::Current().Sky) {
        // The angle comes from the clock and is not added up, so it does not depend on the number
        // of steps; a full turn takes 360 / 0.35, about 1029 seconds.
        sky->SetFloat("_Rotation", Time::Now() * DegreesPerSecond);
    }
}

REGISTER_CLASS(Rotate);

void Rotate::OnFrame() {
    constexpr float DegreesPerSecond = 100.0f;
    GetTransform().Rotate(Vector3::Up * (DegreesPerSecond * Time::UnscaledDelta()));
}

}  // namespace Game::Shop
