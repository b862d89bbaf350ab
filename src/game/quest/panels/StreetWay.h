#pragma once

#include "engine/base/List.h"
#include "engine/math/Vector.h"

namespace Game::Quests {

/// How an arrow leads the hero along the streets.
struct StreetWaySettings {
    float WayEvery = 0.25f;     ///< seconds between two looks for the way
    float CornerPassed = 1.0f;  ///< metres on the ground: so near a corner of the way, it points at the next
    /// Metres from the walls of the blocks that it sends him by, out in the street: the walkers' way goes a body's
    /// width from them, and a player who runs at that clips a corner, or a sill along a wall, and stops against it.
    float CornerRoom = 2.5f;
    /// Metres that a way looked for again must be shorter than the rest of the one followed to take its place: two
    /// ways round a block, or either side of a station, are often of about one length, and a choice that flips
    /// between them turns the arrow round under the player's feet.
    float ShorterBy = 10.0f;
    /// Metres on the ground from the stretch of the way that he is on: farther off, he has gone his own way, and the
    /// way is looked for afresh from where he is.
    float StrayFrom = 4.0f;
};

/// The walkers' way from the hero to a goal far off, looked for again now and then, and the corner of it that an arrow
/// points at: a few steps out from the block's corner that it turns round, so that a player who follows it walks round
/// the blocks rather than into their courts or against their corners.
class StreetWay {
public:
    /// The next corner of the way from the hero to the goal; the goal itself where the way runs straight there or is
    /// not known, as from a roof, an island of its own, where the player comes down where he likes.
    Engine::Vector3 NextCorner(Engine::Vector3 hero, Engine::Vector3 goal, const StreetWaySettings& settings);

    /// The corners of the way, from where the hero stood when it was last looked for; empty without one.
    const Engine::List<Engine::Vector3>& Corners() const { return way; }

private:
    void LookForTheWay(Engine::Vector3 hero, Engine::Vector3 goal, const StreetWaySettings& settings);
    bool KeepsTheWay(Engine::Vector3 hero, const Engine::List<Engine::Vector3>& fresh,
                     const StreetWaySettings& settings) const;
    void PassCorners(Engine::Vector3 hero, const StreetWaySettings& settings);
    static float LengthOf(Engine::Vector3 from, const Engine::List<Engine::Vector3>& corners, int first);
    static Engine::Vector3 AwayFromTheWalls(Engine::Vector3 corner, float room);

    static constexpr float BodyRadius = 0.5f;

    Engine::List<Engine::Vector3> way;
    int nextCorner = 1;     ///< of the way, the one that he walks to
    Engine::Vector3 wayTo;  ///< the goal that it leads to
    float wayAge = 0.0f;    ///< seconds since it was looked for
};

}  // namespace Game::Quests
