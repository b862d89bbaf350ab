#pragma once

#include <string>

#include "engine/animation/AnimatorMotion.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/animation/graph/AnimatorCondition.h"
#include "engine/base/OrderedMap.h"

namespace Engine {

struct AnimatorState {
    static void Describe(TypeBuilder<AnimatorState>& type);

    AnimatorName Name;
    Ref<AnimatorMotion> Motion;  ///< none lets the layers below show
    float Speed = 1.0f;          ///< a clip that does not loop and is entered with a negative one starts at its end
    AnimatorName SpeedBy;        ///< a parameter that multiplies the speed
    float Hold = 0.0f;           ///< normalised time before which ordinary any-state transitions wait
    bool Locked = false;         ///< they wait for ever
    List<Ref<StateBehaviour>> Behaviours;
};

/// A layer's transitions are tried in order at every update, and the first that applies decides. If it leads to the
/// state that is playing already, with the same choice of motion, that state simply goes on.
struct AnimatorTransition {
    static void Describe(TypeBuilder<AnimatorTransition>& type);

    List<AnimatorName> From;  ///< empty for any state; a state that is named here is left whatever its `Hold`
    AnimatorName To;
    AnimatorCondition When;     ///< the triggers in it are consumed
    float After = 0.0f;         ///< normalised time that the present state must have reached
    float Fade = 0.15f;         ///< seconds
    bool Urgent = false;        ///< it overrides `Hold` and `Locked`
    bool Restart = false;       ///< it starts its state again if that is playing
    List<AnimatorName> Clears;  ///< further triggers or bools that it clears
};

/// A state machine. It covers the layers before it wherever its clips drive something.
struct AnimatorLayer {
    static void Describe(TypeBuilder<AnimatorLayer>& type);

    std::string Name;
    List<std::string> Mask;       ///< it drives only the objects of these names and all below them; empty for all
    AnimatorCondition MaskWhen;   ///< while this does not hold, the mask is lifted
    List<AnimatorName> OnlyOver;  ///< states of the first layer; over any other it goes back to its first state
    List<AnimatorState> States;   ///< it begins in the first
    List<AnimatorTransition> Transitions;

    const AnimatorState* FindState(AnimatorName name) const;
};

/// What an `Animator` plays: parameters that code writes, and layers of states that follow them.
class AnimatorGraph final : public DataAsset {
public:
    static void Describe(TypeBuilder<AnimatorGraph>& type);

    List<AnimatorName> Floats;
    List<AnimatorName> Ints;
    List<AnimatorName> Bools;
    List<AnimatorName> Triggers;               ///< set until a transition consumes them
    OrderedMap<std::string, float> Defaults;   ///< where not 0; 1 is true
    OrderedMap<std::string, float> Smoothing;  ///< seconds of lag with which blend trees follow a float
    List<AnimatorLayer> Layers;

    const AnimatorParameters& InitialParameters() const { return initialParameters; }

    /// Every clip that it may play, once each.
    List<Ref<AnimationClip>> Clips() const;

protected:
    void OnEnable() override;

private:
    void DeclareParameters();
    void CheckLayer(const AnimatorLayer& layer) const;

    AnimatorParameters initialParameters;
};

}  // namespace Engine
