/*
 * Looks for a place for the speaker on a circle round the hero, trying the speaker's own side
 * first and returning the first point that the caller's finder accepts. Height is left out of both
 * distance and direction.
 */
#include "game/quest/SpeakingPlace.h"

#include "engine/math/Quaternion.h"

using namespace Engine;

namespace Game::Quests {

namespace {

constexpr int Sides = 12;  ///< places tried round the hero, one turn apart

}  // namespace

std::optional<Vector3> SpeakingPlace(Vector3 hero, Vector3 heroForward, Vector3 speaker,
                                     const StandingPointFinder& standingPointNear) {
    const Vector3 apart = (speaker - hero).WithY(0.0f);
    const float distance = apart.Length();
    if (distance >= SpeakingDistance::Nearest && distance <= SpeakingDistance::Farthest) {
        return std::nullopt;
    }
    // Dividing by a distance near zero would give no usable direction, hence the hero's forward.
    const Vector3 side = distance > TinyLength ? apart / distance : heroForward.WithY(0.0f).Normalized();
    // The turns go 0, 30, -30, 60, -60 and so on to 180 degrees, twelve places in all.
    for (int turn = 0; turn <= Sides / 2; ++turn) {
        for (const int way : {1, -1}) {
            const float degrees = static_cast<float>(way * turn) * 360.0f / Sides;
            const Vector3 place = hero + Quaternion::AngleAxis(degrees, Vector3::Up) * side * SpeakingDistance::Chosen;
            if (const std::optional<Vector3> standing = standingPointNear(place)) {
                return standing;
            }
            if (turn == 0 || turn == Sides / 2) {
                break;  // straight on and straight behind are one place each
            }
        }
    }
    return std::nullopt;
}

}  // namespace Game::Quests
