/*
 * Picks a template at random by weight, and blends several weightings into one. A draw spans the
 * actual sum of the weights, so they need not add up to 100 first. The blend by distance
 * normalises copies, scales each by its nearness and hands them to the plain average, which merges
 * equal templates and normalises once more.
 */
#include "game/traffic/spawning/PrefabDistribution.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Traffic {

namespace {

float TotalWeight(const PrefabDistribution& distribution) {
    float total = 0.0f;
    for (const PrefabDistribution::Chance& chance : distribution.Chances) {
        total += chance.Percent;
    }
    return total;
}

}  // namespace

void PrefabDistribution::Chance::Describe(TypeBuilder<Chance>& type) {
    type.Field("Prefab", &Chance::Prefab);
    type.Field("Percent", &Chance::Percent);
}

void PrefabDistribution::Describe(TypeBuilder<PrefabDistribution>& type) {
    type.Field("Chances", &PrefabDistribution::Chances);
}

// Adds up weights until the sum passes the drawn number: with weights 20 and 30, a draw of 25
// skips the first (20) and stops at the second (50).
Ref<SceneObject> PrefabDistribution::GetRandomPrefab() const {
    const float drawn = Random::Range(0.0f, TotalWeight(*this));
    float runningSum = 0.0f;
    for (const Chance& chance : Chances) {
        runningSum += chance.Percent;
        if (runningSum > drawn) {
            return chance.Prefab;
        }
    }
    // Reached when no running sum exceeds the draw, as when all weights are zero.
    return Chances.empty() ? nullptr : Chances.back().Prefab;
}

PrefabDistribution& PrefabDistribution::Normalize() {
    constexpr float Hundred = 100.0f;
    if (const float total = TotalWeight(*this); total != 0.0f) {
        for (Chance& chance : Chances) {
            // Multiplying before the rounding and dividing after it keeps two decimals: a weight
            // of 1 in a total of 3 becomes 3333.33, then 3333, then 33.33. Three such shares add
            // up to 99.99, so the sum may miss 100 slightly.
            chance.Percent = Math::Round(Hundred * chance.Percent / total * Hundred) / Hundred;
        }
    }
    return *this;
}

PrefabDistribution PrefabDistribution::AverageDistribution(const List<PrefabDistribution>& distributions) {
    PrefabDistribution average;
    for (const PrefabDistribution& distribution : distributions) {
        for (const Chance& chance : distribution.Chances) {
            // The search is in the result, so a template listed twice within one distribution is
            // merged too.
            if (Chance* same =
                    average.Chances.FindIf([&](const Chance& seen) { return seen.Prefab == chance.Prefab; })) {
                same->Percent += chance.Percent;
            } else {
                average.Chances.push_back(chance);
            }
        }
    }
    return average.Normalize();
}

PrefabDistribution PrefabDistribution::AverageDistanceDistribution(
    const List<std::pair<PrefabDistribution, float>>& distributionToDistance) {
    constexpr float LeastPercent = 0.1f;
    float totalNearness = 0.0f;
    for (const auto& [distribution, distance] : distributionToDistance) {
        totalNearness += 1.0f / distance;
    }
    List<PrefabDistribution> weighted;
    for (const auto& [distribution, distance] : distributionToDistance) {
        // Normalising the copy first keeps a distribution with large raw weights from outweighing
        // the others.
        for (Chance& chance : weighted.emplace_back(distribution).Normalize().Chances) {
            // The nearness shares add up to one: distances 1 and 3 give a total of 1.333, hence
            // shares of 0.75 and 0.25, and 40 percent at distance 3 becomes 10.
            const float percent = chance.Percent / totalNearness / distance;
            chance.Percent = percent < LeastPercent ? 0.0f : percent;
        }
    }
    return AverageDistribution(weighted);
}

std::string PrefabDistribution::GetStatusForLog() const {
    std::string text;
    for (const Chance& chance : Chances) {
        text += fmt::format("{}% - {}\n", chance.Percent, chance.Prefab->Name());
    }
    return text;
}

REGISTER_CLASS(CivilianWeightObject);

void CivilianWeightObject::Describe(TypeBuilder<CivilianWeightObject>& type) {
    type.Field("IsDebug", &CivilianWeightObject::IsDebug);
    type.Field("Distribution", &CivilianWeightObject::Distribution);
}

}  // namespace Game::Traffic
