#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "engine/scene/Layers.h"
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
    /// Seconds for which the notice stays while he pushes on along the ground after he has slid off the wall that
    /// raised it, as round a tower, so that it can be read.
    float LingerSeconds = 0.0f;

    bool Holds() const override;

    /// What stands before the chest of a hero whose feet are at `feet`, facing level along `facing`, near enough to
    /// stop him: a wall steeper than `climbDot` allows (|normal.y| below it), climbable when it is on one of
    /// `climbable`'s layers, or something else; nothing when no wall is in reach. Its normal tells which way it faces.
    struct WallBefore {
        Engine::Vector3 Normal;
        Situation Said = Situation::UnclimbableAhead;
    };
    static std::optional<WallBefore> WallBeforeHim(Engine::Vector3 feet, Engine::Vector3 facing, float reach,
                                                   Engine::LayerMask climbable, float climbDot);

    /// The stick pushes him on, and not a vehicle that he sits in.
    static bool IsPushing(const Character::AnimationController& controller);

protected:
    void OnFrame() override;

private:
    std::optional<Situation> Pushing(const Character::AnimationController& controller,
                                     const Engine::Vector3& velocity) const;
    std::optional<Situation> WallAhead(const Character::AnimationController& controller,
                                       const Engine::Vector3& velocity) const;

    static bool PushesOnHisFeet(const Character::AnimationController& controller);

    std::optional<Situation> situation;
    float stuckSeconds = 0.0f;
    float lingerLeft = 0.0f;
    std::optional<Engine::Vector3> lastPosition;
};

}  // namespace Game::UI
