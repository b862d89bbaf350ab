#include "game/vehicle/utilities/DontGoTrowBuilding.h"

#include "engine/physics/Queries.h"
#include "engine/scene/Essentials.h"
#include "game/vehicle/parts/Impact.h"

using namespace Engine;

namespace Game {
namespace {

/// Wanders off at random until it stands over open ground. Failing that, it answers the last thing it stood over.
std::optional<Vector3> FindOpenGround(Vector3 position) {
    constexpr int MostSteps = 131;
    constexpr float ShortestStep = 5.0f;
    constexpr float LongestStep = 9.0f;
    constexpr float ProbeHeight = 10.0f;

    std::optional<Vector3> lastHit;
    for (int step = 0; step < MostSteps; ++step) {
        const Vector3 direction = Quaternion::Euler(0.0f, Random::Range(0.0f, 360.0f), 0.0f) * Vector3::Forward;
        position += direction * Random::Range(ShortestStep, LongestStep);
        const Ray probe{position + Vector3::Up * ProbeHeight, Vector3::Down};
        if (const auto hit = Physics::Raycast(probe, Math::Infinity, Triggers::Ignore)) {
            lastHit = hit->Point;
            if (hit->GetObject().Layer() == Vehicle::ImpactLayers::Get().Terrain) {
                break;
            }
        }
    }
    return lastHit;
}

}  // namespace

REGISTER_CLASS(DontGoTrowBuilding);

void DontGoTrowBuilding::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().HasTag("Player")) {
        return;
    }
    if (const std::optional<Vector3> ground = FindOpenGround(other.GetTransform().Position())) {
        other.GetTransform().SetPosition(*ground + Vector3::Up);
    }
}

}  // namespace Game
