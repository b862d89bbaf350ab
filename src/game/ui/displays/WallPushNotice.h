#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "game/ui/displays/SituationNotice.h"

namespace Game::Character {
class AnimationController;
}

namespace Game::UI {

/// Once the hero has pushed for a moment at a wall without getting anywhere, tells the player what the wall is to him,
/// so that nobody runs or climbs on the spot wondering: on the ground, a wall that a jump takes him up, or a thing that
/// he cannot climb at all; on a wall, something overhead that ends his climb.
class WallPushNotice final : public SituationNotice {
public:
    static void Describe(Engine::TypeBuilder<WallPushNotice>& type);

    enum class Situation { ClimbableAhead, UnclimbableAhead, BlockedOverhead };

    Situation Shows = Situation::ClimbableAhead;
    float StuckSeconds = 0.5f;  ///< of pushing before it speaks
    float Reach = 0.75f;        ///< metres ahead of his middle in which a wall stops him
    float SlowestMove = 1.5f;   ///< metres a second towards the wall (or, climbing, at all) below which he gets nowhere

    bool Holds() const override;

protected:
    void OnFrame() override;

private:
    std::optional<Situation> Pushing(const Character::AnimationController& controller,
                                     const Engine::Vector3& velocity) const;
    std::optional<Situation> WallAhead(const Character::AnimationController& controller,
                                       const Engine::Vector3& velocity) const;

    std::optional<Situation> situation;
    float stuckSeconds = 0.0f;
    std::optional<Engine::Vector3> lastPosition;
};

}  // namespace Game::UI
