/*
 * Turns the street grid into two graphs of waypoints, one for traffic and one for walkers. A first
 * pass creates the points and links the corners within each junction; a second follows the
 * stretches and links junction to junction. The second needs `pointOf`, which the first fills.
 */
#include "art/city/layout/Draft.h"

namespace Art {

using namespace Engine;
using namespace Measures;

namespace {

constexpr float JunctionSpeedLimit = 30.0f;  ///< km/h
constexpr int WalkingLanes = 2;
constexpr float WalkingHalfGap = 0.3f;  ///< lets two people pass

}  // namespace

void TraceRoutes(Draft& draft) {
    List<Waypoint>& roads = draft.Layout.Roads;
    List<Waypoint>& footways = draft.Layout.Footways;

    // A junction has one road point, and a footway point on each of its corners.
    List<int> pointOf;
    // Holds as long as `footways` has four entries for each one in `roads`, added in the order of
    // `Quarters`: road point 3 owns footway points 12 to 15.
    const auto cornerOf = [](int point, Heading heading) { return point * 4 + heading.Quarters; };
    for (const Junction& junction : draft.Grid.Junctions()) {
        const int point = roads.Count();
        // A junction without arms gets an entry too, so that `pointOf` keeps the grid's indices;
        // no stretch ever looks it up.
        pointOf.push_back(point);
        if (junction.ArmCount() == 0) {
            continue;
        }
        roads.push_back({.Position = AtHeight(junction.Center, 0.0f), .SpeedLimit = JunctionSpeedLimit});
        for (const Heading heading : Heading::All) {
            footways.push_back({AtHeight(junction.Corner(heading, WalkingLine), LandHeight), WalkingLanes});
            const bool hasNoCrossing = junction.HasArm(heading) && junction.ArmCount() == 2;
            if (!hasNoCrossing) {
                footways.back().Links.push_back({cornerOf(point, heading.Left()), WalkingHalfGap});
            }
        }
    }

    for (const Stretch& stretch : draft.Grid.Stretches()) {
        const int from = pointOf[stretch.From];
        const int to = pointOf[stretch.To];
        const Heading heading = stretch.Heading;
        roads[from].Links.push_back({to, stretch.Boulevard ? MedianHalfWidth : 0.0f});
        // For a stretch to the north, this joins the north-east corner to the next junction's
        // south-east one.
        footways[cornerOf(from, heading)].Links.push_back({cornerOf(to, heading.Right()), WalkingHalfGap});
        footways[cornerOf(from, heading.Left())].Links.push_back({cornerOf(to, heading.Back()), WalkingHalfGap});
    }
}

}  // namespace Art
