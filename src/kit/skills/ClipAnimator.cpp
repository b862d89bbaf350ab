/*
 * Plays animations by name and reports when they start and finish. `ClipAnimator` puts two marks
 * on each of the animator's clips, which call it back with the clip's name, and its state moves
 * from `newAnimation` to `start` to `complete`, so each request is reported at most once per
 * stage. `ClipAnimComponent` links this to an actor: a change of the actor's state starts an
 * animation, and completions and clip events go back out through the actor's events.
 */
#include "kit/skills/ClipAnimator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"
#include "kit/brain/States.h"

using namespace Engine;

namespace Pellum::Framework {

namespace {

// These serve both as the marks' function names and as the names under which `Describe` registers
// the handlers. The two uses must agree for a mark to reach its method.
constexpr const char* OnStartValue = "OnStart";
constexpr const char* OnCompleteValue = "OnComplete";

}  // namespace

// Both ends of the clip are allowed, and `SetMarks` uses exactly those. A time outside is logged,
// and the event is added all the same.
void ClipEventExtension::AddAnimationEvent(Animator& animator, AnimationClip& clip, float time,
                                           const std::string& functionName, const std::string& parameter) {
    if (time < 0.0f) {
        Log::Error("Event time must be greater >= than 0.0f seconds");
    } else if (time > clip.Length) {
        Log::Error("Event time must be less <= than the clip duration: {}f seconds", clip.Length);
    }
    animator.AddClipEvent(clip, {time, functionName, parameter});
}

void ClipEventExtension::RemoveAnimationEvent(Animator& animator, AnimationClip& clip,
                                              const std::string& functionName) {
    animator.RemoveClipEvents(clip, functionName);
}

REGISTER_CLASS(ClipAnimator);

void ClipAnimator::Describe(TypeBuilder<ClipAnimator>& type) {
    type.State("animationState", &ClipAnimator::animationState);
    type.State("currentAnimation", &ClipAnimator::currentAnimation);
    type.Method(OnStartValue, &ClipAnimator::OnStartMark);
    type.Method(OnCompleteValue, &ClipAnimator::OnComplete);
    type.Method("OnEvent", &ClipAnimator::OnEvent);
}

void ClipAnimator::OnCreate() {
    animator = Find<Animator>();
}

void ClipAnimator::OnStart() {
    hasStarted = true;
    SetMarks(true);
}

// Does nothing until `OnStart` has run, which sets the marks the first time; later enablings set
// them again.
void ClipAnimator::OnEnable() {
    if (hasStarted) {
        SetMarks(true);
    }
}

void ClipAnimator::SetMarks(bool arePresent) {
    if (!animator->Graph) {
        Log::Warning("RuntimeAnimatorController is Null");
        return;
    }
    for (const Ref<AnimationClip>& clip : animator->Clips()) {
        for (const auto& [mark, time] : {std::pair(OnStartValue, 0.0f), std::pair(OnCompleteValue, clip->Length)}) {
            // Removing comes first even when marks are to be added, so repeated calls leave one of
            // each. A clip 1.5 seconds long gets `OnStart` at 0 and `OnComplete` at 1.5.
            ClipEventExtension::RemoveAnimationEvent(*animator, *clip, mark);
            if (arePresent) {
                ClipEventExtension::AddAnimationEvent(*animator, *clip, time, mark, clip->AssetName());
            }
        }
    }
}

// The state is set before the animator is told, so that a start mark finds it ready. For
// `OnComplete` to accept the end, the name must equal the clip's asset name, even when it is used
// as a trigger. A trigger ignores `normalizedTime`.
void ClipAnimator::SetAnimation(const std::string& name, float normalizedTime, bool isTrigger) {
    currentAnimation = name;
    animationState = AnimationState::newAnimation;
    if (isTrigger) {
        animator->SetTrigger(name);
    } else {
        animator->Play(name, 0, normalizedTime);
    }
}

// Takes the first start mark after a request, whichever clip it comes from; a looping clip's later
// ones are ignored.
void ClipAnimator::OnStartMark(const std::string& clipName) {
    if (animationState == AnimationState::newAnimation) {
        animationState = AnimationState::start;
        animationInfo.Init(clipName);
        onStart.Emit(animationInfo);
    }
}

// The name check keeps the end of another clip, such as one still blending out, from counting as
// the end of the requested one.
void ClipAnimator::OnComplete(const std::string& clipName) {
    if (animationState == AnimationState::start && clipName == currentAnimation) {
        animationState = AnimationState::complete;
        animationInfo.Init(clipName);
        onComplete.Emit(animationInfo);
    }
}

// Sends the clip information from the last accepted mark, so an event that comes before a new
// clip's start mark still carries the previous clip.
void ClipAnimator::OnEvent(const std::string& eventName) {
    eventInfo.Init(eventName);
    onEvent.Emit(animationInfo, eventInfo);
}

REGISTER_CLASS(ClipAnimComponent);

void ClipAnimComponent::Describe(TypeBuilder<ClipAnimComponent>& type) {
    type.Field("_anim", &ClipAnimComponent::_anim);
}

Ref<Transform> ClipAnimComponent::AnimationTransform() const {
    return _anim->GetTransform();
}

// The unnamed float and bool have no effect here.
void ClipAnimComponent::SetAnimation(const std::string& animationName, float, bool, float normalizedTime,
                                     bool isTriger) {
    _anim->SetAnimation(animationName, normalizedTime, isTriger);
}

void ClipAnimComponent::FlipX(bool isFlipped) {
    const Vector3 scale = Actor()->Trans().LocalScale();
    // Sets the sign instead of toggling it, so repeated calls are harmless: a scale of 2 becomes
    // -2 for false and stays 2 for true.
    Actor()->Trans().SetLocalScale(scale.WithX(std::copysign(scale.x, isFlipped ? 1.0f : -1.0f)));
}

// Connections are made under `this`, which lets `OnRemoveListener` drop them together without
// keeping handles.
void ClipAnimComponent::OnAddListener(IActor& owner) {
    owner.ActorAction().OnStateChanged.Connect(this, [this](const std::shared_ptr<IState>& state) {
        _anim->SetAnimation(state->AnimationName, state->NormalizedTime, state->IsTrigger);
    });
    _anim->onComplete.Connect(this, [this](const AnimationInfo& info) { Events().OnAnimationComplete.Emit(info); });
    _anim->onEvent.Connect(this, [this](const AnimationInfo& info, const EventInfo& event) {
        Events().OnAnimationEvent.Emit(info, event);
    });
}

void ClipAnimComponent::OnRemoveListener(IActor& owner) {
    owner.ActorAction().OnStateChanged.DisconnectAll(this);
    // The animator may already be gone when listeners are removed.
    if (_anim) {
        _anim->onComplete.DisconnectAll(this);
        _anim->onEvent.DisconnectAll(this);
    }
}

}  // namespace Pellum::Framework
