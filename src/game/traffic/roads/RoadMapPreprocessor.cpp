/*
 * Turns the world's waypoints into compact road maps, in three stages. Nodes are laid out and
 * linked, then the links are cured so that each leads to another node and back. A walk from node
 * to node makes a point of each, and links that are too long are cut up by points in between.
 * Last, pointers become indices. The working lists are shared by these steps and are cleared at
 * the start of each bake.
 */
#include "game/traffic/roads/RoadMapPreprocessor.h"

#include <unordered_map>

#include "engine/scene/Essentials.h"
#include "engine/scene/places/PlaceBook.h"
#include "game/traffic/TrafficManager.h"
#include "game/traffic/roads/Node.h"

using namespace Engine;

namespace Game::Traffic {

REGISTER_CLASS(RoadMapPreprocessor);

float RoadPoint::GetSpaceLineWidthToNode(const RoadPoint& toNode) const {
    const RoadLink* link = RoadLinks.FindIf([&](const RoadLink& each) { return each.Link == &toNode; });
    return link ? link->SpacerLineWidth : 0.0f;
}

void RoadMapPreprocessor::Describe(TypeBuilder<RoadMapPreprocessor>& type) {
    type.Field("serializedMap", &RoadMapPreprocessor::serializedMap);
    type.Field("m_RoadMapCars", &RoadMapPreprocessor::m_RoadMapCars);
    type.Field("m_RoadMapPedestrians", &RoadMapPreprocessor::m_RoadMapPedestrians);
}

void RoadMapPreprocessor::OnContentLoaded() {
    if (m_RoadMapCars) {
        BakeNetwork(Traveller::Driver, VehicleNodesName, *m_RoadMapCars);
    }
    if (m_RoadMapPedestrians) {
        BakeNetwork(Traveller::Walker, PedestrianNodesName, *m_RoadMapPedestrians);
    }
}

void RoadMapPreprocessor::BakeNetwork(Traveller traveller, const char* name, RoadMap& map) {
    SceneObject& holder = SceneObject::Create(name, GetTransform());
    // The nodes only serve the bake, so their holder is switched off.
    holder.SetActive(false);
    const List<Waypoint>& network = PlaceBook::OfWorld().Network(traveller);
    List<Ref<Node>> nodes;
    for (const Waypoint& waypoint : network) {
        nodes.push_back(Node::Place(waypoint.Position, holder));
        nodes.back()->LineCount = waypoint.Lanes;
        nodes.back()->SpeedLimit = waypoint.SpeedLimit;
    }
    // Needs a second pass, since a link may lead to a waypoint further on. Nodes and waypoints
    // share their indices.
    for (int index = 0; index < network.Count(); ++index) {
        for (const Waypoint::Link& link : network[index].Links) {
            nodes[index]->NodeLinks.push_back({nodes[link.To], link.HalfGap});
        }
    }
    CureNodes(nodes);
    map.m_Details = PrebuildRoadPoints(nodes);
}

void RoadMapPreprocessor::CureNodes(const List<Ref<Node>>& nodes) {
    for (const Ref<Node> node : nodes) {
        // Links to the node itself must go first: the loop below adds to the lists of linked
        // nodes, and so never to the one it is walking.
        node->NodeLinks.RemoveIf([&](const NodeLink& link) { return !link.Link || link.Link == node; });
        for (const NodeLink& link : node->NodeLinks) {
            if (!link.Link->FindLink(node)) {
                // If only A links to B, with a spacer of 2 m, B gets a link to A with 2 m. A link
                // back that exists keeps its own width.
                link.Link->NodeLinks.push_back({node, link.SpacerLineWidth});
            }
        }
    }
}

List<RoadMapPoint> RoadMapPreprocessor::PrebuildRoadPoints(const List<Ref<Node>>& nodes) {
    points.clear();
    usedNodes.clear();
    usedRPs.clear();
    nodeToPoints.clear();
    for (const Ref<Node> node : nodes) {
        NodeBypass(*node);
    }
    // The count is taken before the loop, as splitting appends points. Those are spaced closely
    // enough already and need no visit.
    for (std::size_t index = 0, madeFromNodes = points.size(); index < madeFromNodes; ++index) {
        RoadPointDistanceBypass(points[index]);
    }

    std::unordered_map<const RoadPoint*, int> indexOf;
    for (const RoadPoint& point : points) {
        // Indices follow the order of the points, which is also the order in which they are baked
        // below.
        indexOf.emplace(&point, static_cast<int>(indexOf.size()));
    }
    List<RoadMapPoint> baked;
    for (const RoadPoint& point : points) {
        RoadMapPoint& entry = baked.emplace_back();
        entry.Point = point.Point;
        entry.LineCount = point.LineCount;
        entry.SpeedLimit = point.SpeedLimit;
        for (const RoadLink& link : point.RoadLinks) {
            entry.links.push_back({indexOf.at(link.Link), link.SpacerLineWidth});
        }
    }
    return baked;
}

void RoadMapPreprocessor::NodeBypass(Node& node) {
    // A node without links gets no point. One that was visited already ends the walk here, which
    // is what stops it on a ring of roads.
    if (node.NodeLinks.empty() || !usedNodes.AddUnique(node)) {
        return;
    }
    RoadPoint& point = points.emplace_back();
    point.Point = node.GetTransform().Position();
    point.LineCount = node.LineCount;
    // A node without a limit holds infinity, while a road map stands for that with the largest
    // float.
    point.SpeedLimit = std::min(node.SpeedLimit, Math::LargestFloat);
    // Entered before the walk goes on, so that a neighbour further along can link back to this
    // point.
    nodeToPoints[node.Id()] = &point;

    for (const Ref<Node> target : node.GetLinkedNodesList()) {
        NodeBypass(*target);
        // Fails only for a target that has no links and so no point; the link to it is left out.
        if (usedNodes.Contains(target)) {
            point.RoadLinks.push_back({nodeToPoints[target.Id()], node.GetSpaceLineWidthToNode(target)});
        }
    }
}

void RoadMapPreprocessor::RoadPointDistanceBypass(RoadPoint& rp) {
    usedRPs.push_back(&rp);
    for (RoadLink& link : rp.RoadLinks) {
        const float distance = Vector3::Distance(rp.Point, link.Link->Point);
        // A connection is split once, from the end that comes first; the split redirects the link
        // at the other end too.
        if (distance > TrafficManager::NodesMaxDistance && !usedRPs.Contains(link.Link)) {
            // A link 2.5 times the limit gets 2 points and so 3 pieces, each about 0.83 of the
            // limit. Rounding down still suffices, as there is one piece more than there are
            // points.
            Split(rp, link, Math::TruncateToInt(distance / TrafficManager::NodesMaxDistance));
        }
    }
}

void RoadMapPreprocessor::Split(RoadPoint& start, RoadLink& link, int newPoints) {
    // Taken before the loop, which redirects this link to the first new point.
    RoadPoint& end = *link.Link;
    RoadLink* back = end.RoadLinks.FindIf([&](const RoadLink& each) { return each.Link == &start; });
    // The new pieces get one width for both directions: 2 m one way and 4 m the other give 3 m.
    const float width = (link.SpacerLineWidth + end.GetSpaceLineWidthToNode(start)) * 0.5f;

    RoadPoint* previous = &start;
    RoadLink* onward = &link;
    for (int step = 1; step <= newPoints; ++step) {
        // Two new points stand at 1/3 and 2/3 of the way.
        const float share = static_cast<float>(step) / static_cast<float>(newPoints + 1);
        RoadPoint& point = points.emplace_back();
        point.Point = Vector3::Lerp(start.Point, end.Point, share);
        point.LineCount = start.LineCount;
        // The second link leads to the far end for now. The next step turns it to the next new
        // point, and the last point keeps it.
        point.RoadLinks = {{previous, width}, {&end, width}};
        usedRPs.push_back(&point);
        *onward = {&point, width};
        previous = &point;
        onward = &point.RoadLinks.back();
    }
    // There is none if the far end had no link to the start.
    if (back) {
        *back = {previous, width};
    }
}

}  // namespace Game::Traffic
