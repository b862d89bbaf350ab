#pragma once

#include "engine/input/VirtualInput.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointers/Pointer.h"
#include "game/shop/preview/PreviewSpots.h"

namespace Engine {
class Animator;
}

// What moves in the shop's room.

namespace Game::Shop {

/// Tells the dummy's animator, which stands beside it, what to play.
class PrevewAnimationController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PrevewAnimationController>& type);

    static constexpr const char* AnimationStateName = "AnimationType";

    PreviewAnimType animationToPlay =
        PreviewAnimType::Rifle;  ///< loaded from templates that give it; `SetPreviewAnimation` chooses the pose

    void SetPreviewAnimation(PreviewAnimType type);

private:
    Engine::Ref<Engine::Animator> animator;
    PreviewAnimType currenAnimType = PreviewAnimType::None;
};

/// Turns what is on show: slowly by itself, and as fast as a finger drags the axis "Horizontal".
class PreviewRotator final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PreviewRotator>& type);

    Engine::List<Engine::Ref<Engine::Transform>> RotatableTransforms;
    float normalRotationSpeed = 0.1f;  ///< degrees a frame

    void ResetRotators();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Engine::List<Engine::Quaternion> defaultRotations;
    float startRotationSpeed = 0.0f;  ///< at the release
    float rotationSpeed = 1.0f;
    float x = 1.0f;     ///< how far the speed has come back to normal
    float drug = 0.0f;  ///< the last drag, turned the other way
};

/// The part of the screen on which a drag turns what is on show. It writes "Horizontal", in screen heights a frame.
class PreviewDragPad final : public Engine::Component, public Engine::DragHandler {
public:
    void OnDrag(const Engine::Pointer& pointer) override;

protected:
    void OnEnable() override;
    void OnAfterFrame() override { axis.Set(0.0f); }
    void OnDisable() override { axis.Remove(); }

private:
    Engine::VirtualAxis axis;
};

/// Turns the sky's clouds.
class SkyboxRotate final : public Engine::Component {
protected:
    void OnPhysicsStep() override;
};

/// Spins its object about the vertical, in a pause too.
class Rotate final : public Engine::Component {
protected:
    void OnFrame() override;
};

}  // namespace Game::Shop
