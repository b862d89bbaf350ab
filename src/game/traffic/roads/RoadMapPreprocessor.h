#pragma once

#include <deque>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/places/Place.h"
#include "game/traffic/roads/RoadMap.h"

namespace Game::Traffic {

class Node;
struct RoadPoint;

struct RoadLink {
    RoadPoint* Link = nullptr;
    float SpacerLineWidth = 0.0f;
};

/// A point while it is being baked.
struct RoadPoint {
    Engine::Vector3 Point;
    Engine::List<RoadLink> RoadLinks;
    int LineCount = 1;
    float SpeedLimit = Engine::Math::LargestFloat;

    /// 0 when there is no link to that point.
    float GetSpaceLineWidthToNode(const RoadPoint& toNode) const;
};

/// Bakes networks of `Node`s into road maps in which no link is longer than `TrafficManager::NodesMaxDistance`.
/// As it is loaded it lays out nodes for the world's roads and footways, and fills its two maps from them.
class RoadMapPreprocessor final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RoadMapPreprocessor>& type);

    Engine::Ref<RoadMap> m_RoadMapCars;
    Engine::Ref<RoadMap> m_RoadMapPedestrians;

    /// Drops links that lead nowhere or back to their own node, and makes the rest two-way. Run it before a bake.
    static void CureNodes(const Engine::List<Engine::Ref<Node>>& nodes);

    Engine::List<RoadMapPoint> PrebuildRoadPoints(const Engine::List<Engine::Ref<Node>>& nodes);

    /// Makes a point of a node and of all that can be reached from it.
    void NodeBypass(Node& node);

    /// Splits those of a point's links that are too long.
    void RoadPointDistanceBypass(RoadPoint& rp);

    /// Does nothing: the maps are baked as the component is loaded.
    void Rebuild() {}

protected:
    void OnContentLoaded() override;

private:
    void BakeNetwork(Engine::Traveller traveller, const char* name, RoadMap& map);
    void Split(RoadPoint& start, RoadLink& link, int newPoints);

    std::deque<RoadPoint> points;  ///< a deque, so that links stay valid while it grows
    Engine::List<Engine::Ref<Node>> usedNodes;
    Engine::List<const RoadPoint*> usedRPs;
    Engine::OrderedMap<Engine::ObjectId, RoadPoint*> nodeToPoints;
    std::string serializedMap;
};

}  // namespace Game::Traffic
