#pragma once

#include "engine/math/Vector.h"

namespace Engine {

/// The three joints of a limb: shoulder, elbow and wrist, or hip, knee and ankle.
struct TwoBoneChain {
    Vector3 Root;
    Vector3 Middle;
    Vector3 End;
};

/// The same limb, with its end as near to the target as its lengths allow and its middle bent towards the hint.
TwoBoneChain SolveTwoBoneIk(const TwoBoneChain& chain, Vector3 target, Vector3 hint);

}  // namespace Engine
