/*
 * Describes the fields of a graph and its parts, and checks the whole graph when the asset is
 * enabled. DeclareParameters first turns the four name lists into one parameter set, with their
 * defaults and smoothing. CheckLayer then tests every layer against that set and against the
 * states that the layers declare, so it must come second. A state name that leads nowhere throws
 * there, before anything plays the graph.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/animation/AnimationClip.h"
#include "engine/reflection/Describe.h"

namespace Engine {

namespace {

// Throws at the first name that the layer lacks. An empty list passes, which lets through an
// any-state transition and a layer without `OnlyOver`.
void RequireStates(const AnimatorLayer& layer, const List<AnimatorName>& names) {
    for (const AnimatorName name : names) {
        if (!layer.FindState(name)) {
            throw Error("There is no animator state \"{}\"", name.Text());
        }
    }
}

// A name without an entry gives 0, so the assets need to list only what differs: with Defaults of
// {"speed": 2}, "speed" starts at 2 and every other parameter at 0.
float NumberFor(const OrderedMap<std::string, float>& numbers, AnimatorName name) {
    const float* number = numbers.Find(name.Text());
    return number ? *number : 0.0f;
}

}  // namespace

void StateBehaviour::Describe(TypeBuilder<StateBehaviour>& /*type*/) {}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    type.Field("Name", &AnimatorState::Name);
    type.Field("Motion", &AnimatorState::Motion);
    type.Field("Speed", &AnimatorState::Speed);
    type.Field("SpeedBy", &AnimatorState::SpeedBy);
    type.Field("Hold", &AnimatorState::Hold);
    type.Field("Locked", &AnimatorState::Locked);
    type.Field("Behaviours", &AnimatorState::Behaviours);
}

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type) {
    type.Field("From", &AnimatorTransition::From);
    type.Field("To", &AnimatorTransition::To);
    type.Field("When", &AnimatorTransition::When);
    type.Field("After", &AnimatorTransition::After);
    type.Field("Fade", &AnimatorTransition::Fade);
    type.Field("Urgent", &AnimatorTransition::Urgent);
    type.Field("Restart", &AnimatorTransition::Restart);
    type.Field("Clears", &AnimatorTransition::Clears);
}

void AnimatorLayer::Describe(TypeBuilder<AnimatorLayer>& type) {
    type.Field("Name", &AnimatorLayer::Name);
    type.Field("Mask", &AnimatorLayer::Mask);
    type.Field("MaskWhen", &AnimatorLayer::MaskWhen);
    type.Field("OnlyOver", &AnimatorLayer::OnlyOver);
    type.Field("States", &AnimatorLayer::States);
    type.Field("Transitions", &AnimatorLayer::Transitions);
}

// Null when there is no such state. The result points into `States`, so it lasts only while that
// list is left as it is.
const AnimatorState* AnimatorLayer::FindState(AnimatorName name) const {
    return States.FindIf([&](const AnimatorState& state) { return state.Name == name; });
}

void AnimatorGraph::Describe(TypeBuilder<AnimatorGraph>& type) {
    type.Field("Floats", &AnimatorGraph::Floats);
    type.Field("Ints", &AnimatorGraph::Ints);
    type.Field("Bools", &AnimatorGraph::Bools);
    type.Field("Triggers", &AnimatorGraph::Triggers);
    type.Field("Defaults", &AnimatorGraph::Defaults);
    type.Field("Smoothing", &AnimatorGraph::Smoothing);
    type.Field("Layers", &AnimatorGraph::Layers);
}
REGISTER_CLASS(AnimatorGraph);

void AnimatorGraph::OnEnable() {
    DeclareParameters();
    for (const AnimatorLayer& layer : Layers) {
        CheckLayer(layer);
    }
}

void AnimatorGraph::DeclareParameters() {
    const auto declare = [&](const List<AnimatorName>& names, ParameterKind kind) {
        for (const AnimatorName name : names) {
            initialParameters.Declare(name, kind, NumberFor(Defaults, name), NumberFor(Smoothing, name));
        }
    };
    // Starting from an empty set keeps a second enabling from declaring the same names again on
    // top of the first.
    initialParameters = {};
    declare(Floats, ParameterKind::Float);
    declare(Ints, ParameterKind::Int);
    declare(Bools, ParameterKind::Bool);
    declare(Triggers, ParameterKind::Trigger);
    // NumberFor is asked only about declared names, so a misspelt key in either map would have no
    // effect. Requiring each key catches that, and has to wait until all four kinds are declared.
    for (const auto* numbers : {&Defaults, &Smoothing}) {
        for (const auto& [name, number] : *numbers) {
            initialParameters.Require(name);
        }
    }
}

void AnimatorGraph::CheckLayer(const AnimatorLayer& layer) const {
    // A layer begins in its first state, so it cannot do without one.
    if (layer.States.empty()) {
        throw Error("The animator layer \"{}\" has no states", layer.Name);
    }
    layer.MaskWhen.Check(initialParameters);
    // These names are looked up in the first layer, not in the one being checked. The first
    // exists, as this is called only from the loop over `Layers`.
    RequireStates(Layers.front(), layer.OnlyOver);
    for (const AnimatorState& state : layer.States) {
        if (state.Motion) {
            state.Motion->Check(initialParameters);
        }
        // An empty name means that no parameter scales the speed, so there is nothing to look up.
        if (!state.SpeedBy.IsEmpty()) {
            initialParameters.Require(state.SpeedBy);
        }
    }
    for (const AnimatorTransition& transition : layer.Transitions) {
        // Both ends of a transition must lie in its own layer; `From` may be empty but `To` must
        // name a state.
        RequireStates(layer, transition.From);
        RequireStates(layer, {transition.To});
        transition.When.Check(initialParameters);
        for (const AnimatorName name : transition.Clears) {
            initialParameters.Require(name);
        }
    }
}

// One list goes through all the motions, and ListClips skips what is in it already, so a clip
// shared by two states or layers appears once.
List<Ref<AnimationClip>> AnimatorGraph::Clips() const {
    List<Ref<AnimationClip>> clips;
    for (const AnimatorLayer& layer : Layers) {
        for (const AnimatorState& state : layer.States) {
            if (state.Motion) {
                state.Motion->ListClips(clips);
            }
        }
    }
    return clips;
}

}  // namespace Engine
