#pragma once

#include "kit/actor/BaseComponent.h"

namespace Engine {
class AnimationClip;
class Animator;
}  // namespace Engine

namespace Pellum::Framework {

enum class AnimationState { newAnimation, start, complete };

struct AnimationInfo {
    std::string animationName;

    void Init(std::string name) { animationName = std::move(name); }
};

struct EventInfo {
    std::string eventName;

    void Init(std::string name) { eventName = std::move(name); }
};

/// Events that exist for one animator only, so that actors can share clips.
namespace ClipEventExtension {

/// Logs an error for a time outside the clip, and adds the event all the same.
void AddAnimationEvent(Engine::Animator& animator, Engine::AnimationClip& clip, float time,
                       const std::string& functionName, const std::string& parameter);
void RemoveAnimationEvent(Engine::Animator& animator, Engine::AnimationClip& clip, const std::string& functionName);

}  // namespace ClipEventExtension

/// Plays the animator on its object by name, and reports each animation's start and end once.
/// A state, its clip and its trigger must share their name, or the end is never reported.
class ClipAnimator final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ClipAnimator>& type);

    Engine::Signal<const AnimationInfo&> onStart;
    Engine::Signal<const AnimationInfo&, const EventInfo&> onEvent;  ///< for the clips' own events "OnEvent"
    Engine::Signal<const AnimationInfo&> onComplete;

    void SetAnimation(const std::string& name, float normalizedTime, bool isTrigger);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { SetMarks(false); }

private:
    void SetMarks(bool arePresent);
    void OnStartMark(const std::string& clipName);
    void OnComplete(const std::string& clipName);
    void OnEvent(const std::string& eventName);

    Engine::Ref<Engine::Animator> animator;
    AnimationInfo animationInfo;
    EventInfo eventInfo;
    AnimationState animationState = AnimationState::newAnimation;
    std::string currentAnimation;
    bool hasStarted = false;
};

/// Plays the animation that each new state names. Speed and looping are the clip's own.
class ClipAnimComponent final : public BaseComponent, public IAnimComponent, public IListener {
public:
    static void Describe(Engine::TypeBuilder<ClipAnimComponent>& type);

    Engine::Ref<ClipAnimator> _anim;

    Engine::Ref<Engine::Transform> AnimationTransform() const override;
    void SetAnimation(const std::string& animationName, float, bool, float normalizedTime, bool isTriger) override;
    void FlipX(bool isFlipped) override;
    void OnAddListener(IActor& owner) override;
    void OnRemoveListener(IActor& owner) override;
};

}  // namespace Pellum::Framework
