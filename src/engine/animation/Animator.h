#pragma once

#include <memory>

#include "engine/animation/Humanoid.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Component.h"

namespace Engine {

class AnimationClip;
class AnimatorGraph;
class RigidBody;
struct ClipEvent;
struct IkGoals;

enum class AnimatorClock {
    Scaled,
    Unscaled,     ///< goes on in a pause, as menus must
    PhysicsStep,  ///< states, events and root motion in each step, after default and before `Late` components
};

/// Plays a graph on the objects below it: a skeleton, the doors of a car, the widgets of a panel.
///
/// Disabling it freezes pose and state. Deactivating its object resets state and parameters, and what is set while the
/// object is inactive is ignored, as is everything while it has no graph. An unknown parameter or state throws.
class Animator final : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    Animator();
    ~Animator() override;

    Ref<AnimatorGraph> Graph;  ///< another one may be put here at any time; the pose fades over
    Ref<AnimationClip> Clip;   ///< played when there is no graph
    AnimatorClock Clock = AnimatorClock::Scaled;
    float Speed = 1.0f;

    /// Lets root motion move the object, or its rigid body, unless somebody listens to `RootMotionReady`.
    bool ApplyRootMotion = false;

    /// After every update, for whoever moves the body: see `DeltaPosition`, `Velocity` and `RootRotation`.
    Signal<> RootMotionReady;

    /// In every frame between posing and drawing: listeners fill in where a person looks and what his hands hold.
    Signal<IkGoals&> IkPass;

    /// Every clip event, after the components of the object have had it.
    Signal<const ClipEvent&> EventFired;

    void SetFloat(AnimatorName parameter, float value);

    /// Moves the value towards the target with a lag of `dampSeconds`, by as much as `deltaSeconds` allow.
    void SetFloat(AnimatorName parameter, float target, float dampSeconds, float deltaSeconds);
    void SetInt(AnimatorName parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(AnimatorName parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    void SetTrigger(AnimatorName parameter) { SetBool(parameter, true); }
    void ResetTrigger(AnimatorName parameter) { SetBool(parameter, false); }
    float GetFloat(AnimatorName parameter) const;
    int GetInt(AnimatorName parameter) const { return static_cast<int>(GetFloat(parameter)); }
    bool GetBool(AnimatorName parameter) const { return GetFloat(parameter) != 0.0f; }
    bool HasParameter(AnimatorName parameter) const;

    /// Goes to a state at the next update, whatever the transitions say.
    void Play(AnimatorName state, int layer = 0, float normalizedTime = 0.0f, float fadeSeconds = 0.0f);

    /// Goes to a state of one layer now, with no fade and no time passing, and poses: for code that changes a pose
    /// while the animator's clock stands still, as a paused game's physics step does.
    void PlayNow(AnimatorName state, int layer);

    /// Fades to a clip on an animator without a graph. One that is playing already goes on.
    void PlayClip(Ref<AnimationClip> clip, float fadeSeconds = 0.15f);

    /// The state entered last, from the moment that the fade to it begins.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    bool IsInState(AnimatorName state, int layer = 0) const { return CurrentState(layer).Name == state; }

    /// The heaviest clip of the current state, or none.
    Ref<AnimationClip> CurrentClip(int layer = 0) const;

    /// On an active object, with something to play.
    bool IsInitialized() const;

    /// The graph's clips, overrides in place of the originals.
    List<Ref<AnimationClip>> Clips() const;

    // These change nothing for other animators that share the clips.
    void OverrideClip(std::string_view clipName, Ref<AnimationClip> replacement);
    void AddClipEvent(Ref<AnimationClip> clip, const ClipEvent& event);
    void RemoveClipEvents(Ref<AnimationClip> clip, std::string_view method);

    /// The last update's root motion in world space, by the object's present rotation and scale.
    Vector3 DeltaPosition() const;
    Vector3 Velocity() const;

    /// The object's present rotation with the last update's turn added.
    Quaternion RootRotation() const;

    /// Puts what it drove back at rest, resets state and parameters, and finds its objects anew.
    void Rebind();

    /// None when there is no such bone below it.
    Ref<Transform> Bone(HumanBone bone) const;

    /// Poses the objects now, as the next frame would: for a behaviour that must know where a bone or what it holds
    /// stands in the state just entered, before the frame has posed it.
    void PoseNow();

protected:
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AnimationSystem;
    struct Performance;
    struct Rig;
    struct Belongings;

    Performance* Performing() const;
    /// A person is posed in one of that many frames; anything else in every frame.
    void RunFrame(int framesPerPose);
    bool IsPoseDue(int framesPerPose) const;
    void Update(float seconds);
    void HandOverRootMotion();
    void TellNews(const Performance& teller);
    void Pose(float fraction, float seconds);

    mutable std::shared_ptr<Performance> performance;  ///< made at first use, which may be a query
    std::shared_ptr<Rig> rig;
    std::unique_ptr<Belongings> belongings;
    float secondsSincePose = 0.0f;
    /// Which of the frames a person far away is posed in: his place among the animators made, so that other objects,
    /// which take ids of their own, leave his frames, and all that follows from them, as they were.
    std::uint32_t poseTurn;
    Ref<RigidBody> body;  ///< the one on this object that root motion moves, once found
};

/// Poses the objects below `top` as the clip has them at that time, without an animator, events or root motion.
void ApplyClipPose(Transform& top, const AnimationClip& clip, float seconds);

}  // namespace Engine
