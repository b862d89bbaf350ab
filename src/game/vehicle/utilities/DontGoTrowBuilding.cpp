#include "game/vehicle/utilities/DontGoTrowBuilding.h"

#include "engine/physics/Queries.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/TunnelGuard.h"
#include "game/vehicle/parts/Impact.h"

using namespace Engine;

namespace Game {
namespace {

/// A ray that starts inside a tall building passes through it, and finds the ground on which it stands.
bool IsOpenGround(const RayHit& hit) {
    constexpr float ElbowRoom = 1.5f;  // metres; any nearer, he would cling to the wall
    const Vehicle::ImpactLayers& layers = Vehicle::ImpactLayers::Get();
    return hit.GetObject().Layer() == layers.Terrain &&
           Physics::OverlapSphere(hit.Point + Vector3::Up, ElbowRoom, LayerMask::OfLayer(layers.Building)).empty();
}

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
            if (IsOpenGround(*hit)) {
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
        // The guard would put him back behind the wall that he has just been carried through.
        if (const Ref<Character::TunnelGuard> guard = other.Find<Character::TunnelGuard>()) {
            guard->SetPrevPostion();
        }
    }
}

}  // namespace Game
