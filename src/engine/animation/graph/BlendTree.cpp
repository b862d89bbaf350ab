/*
 * Shares out a weight among child motions by the smoothed values of one or two parameters.
 * `OnEnable` refuses children that the later steps could not handle, and `Check` confirms that the
 * parameters exist. `Weigh` then works out a weight for each child, drops the tiny ones, scales
 * the rest to the share it was given, and passes them down, so that trees can be nested.
 */
#include "engine/animation/graph/BlendTree.h"

#include <numeric>

#include "engine/animation/graph/AnimatorParameters.h"
#include "engine/reflection/Describe.h"

namespace Engine {

void BlendTree::Child::Describe(TypeBuilder<Child>& type) {
    type.Field("At", &Child::At);
    type.Field("AndAt", &Child::AndAt);
    type.Field("Motion", &Child::Motion);
    type.Field("OwnPace", &Child::OwnPace);
}

void BlendTree::Describe(TypeBuilder<BlendTree>& type) {
    type.Inherits<AnimatorMotion>();
    type.Field("By", &BlendTree::By);
    type.Field("AndBy", &BlendTree::AndBy);
    type.Field("Children", &BlendTree::Children);
}
REGISTER_CLASS(BlendTree);

void BlendTree::OnEnable() {
    // The weights live in an array of fixed size, which more children would overrun.
    if (Children.empty() || Children.Count() > MostChildren) {
        throw Error("A blend tree needs from 1 to {} children", MostChildren);
    }
    if (Children.FindIf([](const Child& child) { return !child.Motion; })) {
        throw Error("A child of the blend tree has no motion");
    }
    // The search in `WeighAlongLine` is a binary one and relies on this order. On a plane every
    // pair is compared, so there the order is free.
    if (AndBy.IsEmpty() && !std::ranges::is_sorted(Children, {}, &Child::At)) {
        throw Error("The children of a blend by \"{}\" alone must be in rising order", By.Text());
    }
}

void BlendTree::Check(const AnimatorParameters& parameters) const {
    parameters.Require(By);
    if (!AndBy.IsEmpty()) {
        parameters.Require(AndBy);
    }
    for (const Child& child : Children) {
        child.Motion->Check(parameters);
    }
}

void BlendTree::ListClips(List<Ref<AnimationClip>>& clips) {
    for (const Child& child : Children) {
        child.Motion->ListClips(clips);
    }
}

void BlendTree::Weigh(const AnimatorParameters& parameters, WeightedClip share, List<WeightedClip>& clips) {
    constexpr float Negligible = 1e-3f;
    const float value = parameters[By].Smoothed;
    Weights weights = AndBy.IsEmpty() ? WeighAlongLine(value) : WeighOnPlane({value, parameters[AndBy].Smoothed});
    // This also clears the negative weights that `WeighOnPlane` can give, and keeps clips that
    // would not be noticed out of the list.
    std::ranges::replace_if(
        weights, [](float weight) { return weight < Negligible; }, 0.0f);
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    for (int index = 0; index < Children.Count(); ++index) {
        if (weights[index] > 0.0f) {
            const Child& child = Children[index];
            // Dividing by the total makes the children add up to the share again: weights of 0.75
            // and 0.25 under a share of 0.5 pass on 0.375 and 0.125. Once `OwnPace` is set, it
            // holds for everything below.
            child.Motion->Weigh(parameters, {{}, share.Weight * weights[index] / total, share.OwnPace || child.OwnPace},
                                clips);
        }
    }
}

BlendTree::Weights BlendTree::WeighAlongLine(float value) const {
    // With children at 0, 2 and 5, a value of 3 lies between the second and third, which get 2/3
    // and 1/3. Beyond either end, `lower` and `upper` are the same child.
    const int above = static_cast<int>(std::ranges::upper_bound(Children, value, {}, &Child::At) - Children.begin());
    const int lower = std::max(above - 1, 0);
    const int upper = std::min(above, Children.Count() - 1);
    const float share = Math::InverseLerp(Children[lower].At, Children[upper].At, value);
    Weights weights{};
    weights[lower] = 1.0f - share;
    // Added rather than assigned, so that a single child at either end gets both parts, 1 in all.
    weights[upper] += share;
    return weights;
}

/// A child's weight falls from 1 at its own place to 0 level with each other child, and the least of these counts.
BlendTree::Weights BlendTree::WeighOnPlane(Vector2 point) const {
    Weights weights{};
    for (int index = 0; index < Children.Count(); ++index) {
        const Vector2 place{Children[index].At, Children[index].AndAt};
        float weight = 1.0f;
        for (const Child& other : Children) {
            const Vector2 way = Vector2{other.At, other.AndAt} - place;
            // Children at the same place have no direction between them, and the division would be
            // by zero. They are skipped here and end up with equal weights.
            if (way != Vector2::Zero) {
                // For children at (0, 0) and (1, 0), the point (0.25, 0) gives 0.75 and 0.25. A
                // point beyond the other child gives less than 0.
                weight = std::min(weight, 1.0f - Vector2::Dot(point - place, way) / way.LengthSquared());
            }
        }
        weights[index] = weight;
    }
    return weights;
}

}  // namespace Engine
