/*
 * Registers the baked road graph's types and finds the link between two of its points.
 */
#include "game/traffic/roads/RoadMap.h"

using namespace Engine;

namespace Game::Traffic {

REGISTER_CLASS(RoadMap);

void RoadMapLink::Describe(TypeBuilder<RoadMapLink>& type) {
    type.Field("index", &RoadMapLink::index);
    type.Field("SpacerLineWidth", &RoadMapLink::SpacerLineWidth);
}

void RoadMapPoint::Describe(TypeBuilder<RoadMapPoint>& type) {
    type.Field("Point", &RoadMapPoint::Point);
    type.Field("links", &RoadMapPoint::links);
    type.Field("LineCount", &RoadMapPoint::LineCount);
    type.Field("SpeedLimit", &RoadMapPoint::SpeedLimit);
}

const RoadMapLink* RoadMap::FindLink(const RoadMapPoint& from, const RoadMapPoint& to) const {
    // Points are compared by address, so both must be the map's own items; a copy of a point,
    // however equal, is not found.
    return from.links.FindIf([&](const RoadMapLink& link) { return &Follow(link) == &to; });
}

}  // namespace Game::Traffic
