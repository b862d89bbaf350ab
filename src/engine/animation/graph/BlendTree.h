#pragma once

#include "engine/animation/AnimatorMotion.h"
#include "engine/animation/graph/AnimatorName.h"
#include "engine/math/Vector.h"

namespace Engine {

/// Blends motions by where one or two parameters stand among them. They play in step, stretched to a common length,
/// so that a walk and a run put the same foot down together.
class BlendTree final : public AnimatorMotion {
public:
    static void Describe(TypeBuilder<BlendTree>& type);

    struct Child {
        static void Describe(TypeBuilder<Child>& type);

        float At = 0.0f;     ///< the value of `By` at which it plays alone
        float AndAt = 0.0f;  ///< and that of `AndBy`
        Ref<AnimatorMotion> Motion;
        bool OwnPace = false;  ///< out of step with the rest, so that a long idle does not slow the first paces
    };

    AnimatorName By;
    AnimatorName AndBy;    ///< empty for a blend along one line
    List<Child> Children;  ///< along one line, in rising order

    void Weigh(const AnimatorParameters& parameters, WeightedClip share, List<WeightedClip>& clips) override;
    void ListClips(List<Ref<AnimationClip>>& clips) override;
    void Check(const AnimatorParameters& parameters) const override;

protected:
    void OnEnable() override;

private:
    static constexpr int MostChildren = 16;
    using Weights = std::array<float, MostChildren>;

    Weights WeighAlongLine(float value) const;
    Weights WeighOnPlane(Vector2 point) const;
};

}  // namespace Engine
