#pragma once

namespace Game::Effects {

/// How a round area, or the look of one, changes its size.
struct AreaGrowth {
    float MinRadius = 1.0f;      ///< metres
    float MaxRadius = 1.0f;      ///< metres
    float GrowPerSecond = 0.0f;  ///< metres; negative shrinks
    bool StartFromMin = true;    ///< otherwise it starts at `MaxRadius`

    float FirstRadius() const { return StartFromMin ? MinRadius : MaxRadius; }

    /// A radius that has passed a limit stays as it is.
    float Grown(float radius, float seconds) const {
        return radius >= MinRadius && radius <= MaxRadius ? radius + GrowPerSecond * seconds : radius;
    }

    template <class Builder>
    static void DescribeGrowth(Builder& type) {
        type.Field("MinRadius", &AreaGrowth::MinRadius);
        type.Field("MaxRadius", &AreaGrowth::MaxRadius);
        type.Field("GrowPerSecond", &AreaGrowth::GrowPerSecond);
        type.Field("StartFromMin", &AreaGrowth::StartFromMin);
    }
};

}  // namespace Game::Effects
