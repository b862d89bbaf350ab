#pragma once

#include "engine/math/Vector.h"
#include "game/core/containers/BaseListScriptable.h"

namespace Game::Traffic {

struct RoadMapLink {
    static void Describe(Engine::TypeBuilder<RoadMapLink>& type);

    int index = 0;                 ///< of the linked point, in the same map
    float SpacerLineWidth = 0.0f;  ///< metres from the centre line to the first lane
};

/// A point of a road map. Whoever travels on the map holds a `RoadMapPointRef` to it.
struct RoadMapPoint : Engine::Object {
    static void Describe(Engine::TypeBuilder<RoadMapPoint>& type);

    Engine::Vector3 Point;
    Engine::List<RoadMapLink> links;
    int LineCount = 1;                              ///< lanes in each direction
    float SpeedLimit = Engine::Math::LargestFloat;  ///< km/h; the default is no limit
};

using RoadMapPointRef = Engine::Ref<const RoadMapPoint>;

/// The graph that cars or walkers follow. Each connection is listed at both of its ends.
class RoadMap final : public BaseListScriptable<RoadMapPoint> {
public:
    const RoadMapPoint& Follow(const RoadMapLink& link) const { return Item(link.index); }

    /// Null when the first point has no link to the second.
    const RoadMapLink* FindLink(const RoadMapPoint& from, const RoadMapPoint& to) const;
};

}  // namespace Game::Traffic
