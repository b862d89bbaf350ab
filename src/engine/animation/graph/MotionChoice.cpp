/*
 * Picks the motion of the first option whose condition holds and hands the work on to it. The
 * choice is made afresh from the parameters at each call, while `ListClips` and `Check` go through
 * all options, whichever would be chosen now.
 */
#include "engine/animation/graph/MotionChoice.h"

#include "engine/reflection/Describe.h"

namespace Engine {

void MotionChoice::Option::Describe(TypeBuilder<Option>& type) {
    type.Field("When", &Option::When);
    type.Field("Motion", &Option::Motion);
}

void MotionChoice::Describe(TypeBuilder<MotionChoice>& type) {
    type.Inherits<AnimatorMotion>();
    type.Field("Options", &MotionChoice::Options);
}
REGISTER_CLASS(MotionChoice);

void MotionChoice::OnEnable() {
    // The other methods use each option's motion without testing it for null.
    if (Options.FindIf([](const Option& option) { return !option.Motion; })) {
        throw Error("An option of the choice has no motion");
    }
}

Ref<AnimatorMotion> MotionChoice::Choose(const AnimatorParameters& parameters) {
    const Option* chosen = Options.FindIf([&](const Option& option) { return option.When.Holds(parameters); });
    // The motion may itself be a choice, so it is asked in turn. If it finds nothing, the result
    // is null, and later options here are not tried.
    return chosen ? chosen->Motion->Choose(parameters) : nullptr;
}

void MotionChoice::Weigh(const AnimatorParameters& parameters, WeightedClip share, List<WeightedClip>& clips) {
    if (const Ref<AnimatorMotion> chosen = Choose(parameters)) {
        chosen->Weigh(parameters, share, clips);
    }
}

void MotionChoice::ListClips(List<Ref<AnimationClip>>& clips) {
    for (const Option& option : Options) {
        option.Motion->ListClips(clips);
    }
}

void MotionChoice::Check(const AnimatorParameters& parameters) const {
    for (const Option& option : Options) {
        option.When.Check(parameters);
        option.Motion->Check(parameters);
    }
}

}  // namespace Engine
