#pragma once

#include "engine/scene/Transform.h"

namespace Game {

/// Orders components by their distance from a point, nearest first. It is also a predicate for `std::sort`.
template <class T>
struct DistanceComparer {
    Engine::Vector3 playerPosition;

    /// Negative when the first is nearer, positive when the second is.
    int Compare(const T& first, const T& second) const {
        const float difference = SquaredDistanceTo(first) - SquaredDistanceTo(second);
        return difference == 0.0f ? 0 : static_cast<int>(Engine::Math::Sign(difference));
    }

    bool operator()(const Engine::Ref<T>& first, const Engine::Ref<T>& second) const {
        return Compare(*first, *second) < 0;
    }

private:
    float SquaredDistanceTo(const T& component) const {
        return (component.GetTransform().Position() - playerPosition).LengthSquared();
    }
};

}  // namespace Game
