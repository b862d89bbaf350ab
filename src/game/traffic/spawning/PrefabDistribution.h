#pragma once

#include "engine/scene/Component.h"

namespace Game::Traffic {

/// A weighted choice of templates.
struct PrefabDistribution {
    static void Describe(Engine::TypeBuilder<PrefabDistribution>& type);

    struct Chance {
        static void Describe(Engine::TypeBuilder<Chance>& type);

        Engine::Ref<Engine::SceneObject> Prefab;
        float Percent = 0.0f;  ///< any weight, until normalised
    };

    Engine::List<Chance> Chances;

    /// None for an empty distribution.
    Engine::Ref<Engine::SceneObject> GetRandomPrefab() const;

    /// Turns the weights into percentages with two decimals, unless they add up to nothing.
    PrefabDistribution& Normalize();

    static PrefabDistribution AverageDistribution(const Engine::List<PrefabDistribution>& distributions);

    /// Each distribution counts inversely to its distance, which must be above 0.
    static PrefabDistribution AverageDistanceDistribution(
        const Engine::List<std::pair<PrefabDistribution, float>>& distributionToDistance);

    std::string GetStatusForLog() const;
};

/// Says who walks in its sector and in those around it.
class CivilianWeightObject final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CivilianWeightObject>& type);

    bool IsDebug = false;
    PrefabDistribution Distribution;
};

}  // namespace Game::Traffic
