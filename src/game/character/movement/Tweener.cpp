/*
 * Runs timed moves and turns of transforms. `MoveTo` and `RotateTo` each append a tween holding
 * the pose at the time of the call, the goal and the duration. The physics step then advances the
 * whole list, drops what has ended and calls the callbacks last. `OnCreate` stores the single
 * instance, which is why `Instance` can return it straight after creating the object.
 */
#include "game/character/movement/Tweener.h"

#include "engine/scene/Essentials.h"
#include "game/camera/CameraInstance.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(Tweener);

void Tweener::Describe(TypeBuilder<Tweener>& type) {
    type.Priority(Priority::Late + 1);
}

Ref<Tweener> Tweener::Instance() {
    if (!instance) {
        Cameras::CameraInstance::CreateInstance<Tweener>("Tweener");
    }
    return instance;
}

void Tweener::OnCreate() {
    instance = this;
}

void Tweener::MoveTo(Transform& transform, Vector3 targetPos, float time, OnFinish onFinish) {
    const auto move = [start = transform.Position(), targetPos](Transform& moved, float progress) {
        moved.SetPosition(Vector3::Lerp(start, targetPos, progress));
    };
    tweens.push_back({transform, time, move, std::move(onFinish)});
}

void Tweener::RotateTo(Transform& transform, Quaternion rotation, float time, OnFinish onFinish) {
    const auto turn = [start = transform.Rotation(), rotation](Transform& turned, float progress) {
        turned.SetRotation(Quaternion::Slerp(start, rotation, progress));
    };
    tweens.push_back({transform, time, turn, std::move(onFinish)});
}

void Tweener::OnPhysicsStep() {
    // A sum of steps falls just short of the time that it stands for.
    constexpr float Tolerance = 1e-4f;

    // Callbacks may start further tweens, so they run after the pass.
    List<OnFinish> callbacks;
    tweens.RemoveIf([&callbacks](Tween& tween) {
        if (!tween.Transform) {
            return true;
        }
        tween.Timeout += Time::Delta();
        // A tween with a time of 0 is done in its first step, so the division below is not reached
        // with a zero.
        const bool isDone = tween.Timeout >= tween.Time - Tolerance;
        // The last update gets exactly 1, so the transform lands on its goal despite the
        // tolerance.
        tween.Update(*tween.Transform, isDone ? 1.0f : tween.Timeout / tween.Time);
        if (isDone && tween.Callback) {
            callbacks.push_back(tween.Callback);
        }
        return isDone;
    });
    for (const OnFinish& callback : callbacks) {
        callback();
    }
}

}  // namespace Game::Character
