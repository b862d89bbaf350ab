#pragma once

#include "engine/physics/simulation/Fixture.h"
#include "engine/physics/simulation/Manifold.h"

namespace Engine::Physics {

/// Two fixtures that are near each other and may meet.
struct Pair {
    Fixture* First = nullptr;
    Fixture* Second = nullptr;
    bool IsTrigger = false;
    bool IsTouching = false;
    std::size_t Index = 0;       ///< in the broad phase's list
    long long VisitedStep = -1;  ///< of a solid pair
    unsigned TestedMoves = 0;    ///< of a trigger pair: the sum of both fixtures' moves when it was last tested
    // Of a trigger pair: while the two forms, both moves added, stay within the leeway of where they were tested, the
    // answer of that test holds.
    float TestedLeeway = 0.0f;
    Pose FirstTested;
    Pose SecondTested;
    Manifold Points;

    Fixture& OtherThan(const Fixture& fixture) const { return First == &fixture ? *Second : *First; }
};

}  // namespace Engine::Physics
