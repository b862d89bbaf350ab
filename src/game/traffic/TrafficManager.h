#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/traffic/roads/RoadMap.h"

namespace Game::Traffic {

/// Knows the lanes of the roads and footways: where each starts and ends, where it leads, and which point is nearest.
/// Lanes are numbered from 1, outwards from the centre line, and lie to the right of the direction of travel.
class TrafficManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TrafficManager>& type);

    static constexpr float LinePointUpShift = 0.5f;   ///< metres by which car lanes lie above the road
    static constexpr float NodesMaxDistance = 50.0f;  ///< metres; the bake splits longer links

    /// Throws when the scene has none.
    static Engine::Ref<TrafficManager> Instance();
    static bool HasInstance() { return static_cast<bool>(instance); }

    float RoadLineSize = 3.0f;              ///< metres of width for a car lane
    float OffsetFromCrossRoadPoint = 0.0f;  ///< further metres by which car lanes end before a crossroads
    float SideWalkLineSize = 0.3f;          ///< metres of width for a walker's lane
    Engine::Ref<RoadMap> m_RoadMapCars;
    Engine::Ref<RoadMap> m_RoadMapPedestrian;

    /// False for the first seconds of the scene, until traffic begins.
    bool Awaked() const { return awaked; }

    // Lanes.

    void CalcTargetPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                         Engine::Vector3& startLine, Engine::Vector3& endLine) const;
    void CalcTargetSidewalkPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                                 Engine::Vector3& startLine, Engine::Vector3& endLine) const;

    /// How far a lane is pulled back from a point: not at all unless three or more links meet there.
    static Engine::Vector3 CrossRoadShift(const RoadMapPoint& atPoint, Engine::Vector3 lineDirection, float shiftValue);

    /// The level direction to the left of one who arrives at `normalPoint` from `oppositePoint`, halving a bend.
    /// `turnRadius` is the factor by which lanes widen there.
    static Engine::Vector3 LineNormal(const RoadMap& map, const RoadMapPoint& normalPoint,
                                      const RoadMapPoint& oppositePoint, float& turnRadius);
    static float CalculateSpacerLineWidth(const RoadMap& map, const RoadMapPoint& firsPoint,
                                          const RoadMapPoint& secondPoint);

    // Routes.

    /// Moves on to a random next link, turning back only at a dead end.
    static void GetNextRoute(const RoadMap& map, RoadMapPointRef& from, RoadMapPointRef& to, int& line);

    /// A random linked point.
    static RoadMapPointRef BestDestinationPoint(const RoadMap& map, const RoadMapPoint& point);

    /// These two look at every point of a map; none without it.
    RoadMapPointRef FindClosestRoadPointFullSearch(Engine::Vector3 pos) const;
    RoadMapPointRef FindClosestPedestrianPointFullSearch(Engine::Vector3 pos) const;

    /// Looks only in the position's sector; none when that has no point, or before traffic begins.
    RoadMapPointRef FindClosestPedestrianPoint(Engine::Vector3 pos) const;

    /// Turns the old `Links` of every node in the scene into `NodeLinks`.
    static void ProblemFixer();

protected:
    void OnCreate() override;

private:
    using PointsBySector = Engine::OrderedMap<int, Engine::List<RoadMapPointRef>>;

    void BeginTraffic();

    static inline Engine::Ref<TrafficManager> instance;

    PointsBySector sectorToRoadPoints;
    PointsBySector sectorToSidewalkPoints;
    bool awaked = false;
};

}  // namespace Game::Traffic
