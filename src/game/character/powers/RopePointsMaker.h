#pragma once

#include "engine/base/List.h"
#include "engine/math/Vector.h"

namespace Game::Character {

/// A point of a coil, in cylinder coordinates along +z.
struct CPoint {
    float z = 0.0f;
    float r = 0.0f;
    float phi = 0.0f;  ///< radians

    Engine::Vector3 ToVector3() const { return {r * std::cos(phi), r * std::sin(phi), z}; }
    CPoint decreaseR(float progress) const { return {z, r * (1.0f - progress), phi}; }
};

/// Makes the coil of a thrown rope: along +z, widest at the hand.
class RopePointsMaker {
public:
    float phiSpeed = Engine::Math::Pi / 5.0f;  ///< radians from point to point
    float maxR = 0.1f;                         ///< metres of radius at the hand
    float maxL = 20.0f;                        ///< metres over which it narrows to nothing
    float dz = 0.1f;                           ///< metres from point to point

    Engine::List<Engine::Vector3> CreateCurve(float distance);

    /// The last coil, pulled straight by that share.
    Engine::List<Engine::Vector3> straighteningPoints(float progress) const;

private:
    Engine::List<CPoint> coil;
};

}  // namespace Game::Character
