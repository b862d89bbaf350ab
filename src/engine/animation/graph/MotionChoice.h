#pragma once

#include "engine/animation/AnimatorMotion.h"
#include "engine/animation/graph/AnimatorCondition.h"

namespace Engine {

/// Lets one state play one of several motions, such as a blow for each value of a parameter. The first option whose
/// condition holds is chosen on entering; when none holds, the state is not entered.
class MotionChoice final : public AnimatorMotion {
public:
    static void Describe(TypeBuilder<MotionChoice>& type);

    struct Option {
        static void Describe(TypeBuilder<Option>& type);

        AnimatorCondition When;
        Ref<AnimatorMotion> Motion;
    };

    List<Option> Options;

    Ref<AnimatorMotion> Choose(const AnimatorParameters& parameters) override;
    void Weigh(const AnimatorParameters& parameters, WeightedClip share, List<WeightedClip>& clips) override;
    void ListClips(List<Ref<AnimationClip>>& clips) override;
    void Check(const AnimatorParameters& parameters) const override;

protected:
    void OnEnable() override;
};

}  // namespace Engine
