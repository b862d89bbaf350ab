#pragma once

#include "engine/base/List.h"
#include "engine/math/Vector.h"

namespace Game::Traffic {

class RoadMap;

/// The shortest way between two places along the centre lines of a road map.
class RoadRoute {
public:
    RoadRoute() = default;

    /// From the road nearest to `from` to that nearest to `to`. Setting off against `heading` counts as a detour.
    /// It is empty when the two are not connected.
    RoadRoute(const RoadMap& map, Engine::Vector3 from, Engine::Vector3 heading, Engine::Vector3 to);

    bool IsEmpty() const { return corners.Count() < 2; }

    /// How far a place lies to the side of the route, and how much of the route is left from there.
    struct Progress {
        float Off = 0.0f;
        float Done = 0.0f;
        float Left = 0.0f;
    };
    Progress Locate(Engine::Vector3 position) const;

    /// So many metres from the start, but no further than the end, and so many into the road's right half.
    Engine::Vector3 PointAt(float distance, float toTheRight = 0.0f) const;

private:
    Engine::List<Engine::Vector3> corners;
    Engine::List<float> spacers;  ///< for each leg, the metres from its centre line to its first lane
};

}  // namespace Game::Traffic
