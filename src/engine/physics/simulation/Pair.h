#pragma once

#include "engine/physics/simulation/Fixture.h"
#include "engine/physics/simulation/Manifold.h"

namespace Engine::Physics {

/// Two fixtures that are near each other and may meet.
struct Pair {
    // What a step's walk of the solid pairs reads lies in the first cache line.
    Fixture* First = nullptr;
    Fixture* Second = nullptr;
    Manifold Points;
    long long VisitedStep = -1;  ///< of a solid pair
    bool IsTrigger = false;
    bool IsTouching = false;
    unsigned TestedMoves = 0;  ///< of a trigger pair: the sum of both fixtures' moves when it was last tested
    // Of a trigger pair: while the two forms, both moves added, stay within the leeway of where they were tested, the
    // answer of that test holds.
    float TestedLeeway = 0.0f;
    std::size_t Index = 0;  ///< in the broad phase's list
    Pose FirstTested;
    Pose SecondTested;

    Fixture& OtherThan(const Fixture& fixture) const { return First == &fixture ? *Second : *First; }
};

}  // namespace Engine::Physics
