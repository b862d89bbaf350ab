/*
 * Builds a tapering coil of points along +z and flattens it on demand: CreateCurve stores the
 * coil, and straighteningPoints reads it, so it returns an empty list until a curve exists.
 */
#include "game/character/powers/RopePointsMaker.h"

using namespace Engine;

namespace Game::Character {

List<Vector3> RopePointsMaker::CreateCurve(float distance) {
    const float taper = std::tan(maxR / maxL);
    const float length = std::min(maxL, distance);
    // A zero step would divide by zero; it leaves just the two ends, a straight line.
    const int count = dz == 0.0f ? 0 : Math::FloorToInt(length / dz);
    coil.assign(1, CPoint());
    for (int index = 1; index <= count; ++index) {
        const float z = dz * static_cast<float>(index);
        coil.push_back({z, std::max(taper * (length - z), 0.0f), phiSpeed * static_cast<float>(index)});
    }
    coil.push_back({distance});
    return straighteningPoints(0.0f);
}

List<Vector3> RopePointsMaker::straighteningPoints(float progress) const {
    List<Vector3> points;
    points.reserve(coil.size());
    for (const CPoint& point : coil) {
        points.push_back(point.decreaseR(progress).ToVector3());
    }
    return points;
}

}  // namespace Game::Character
