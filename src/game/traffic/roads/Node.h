#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Game::Traffic {

class Node;

struct NodeLink {
    static void Describe(Engine::TypeBuilder<NodeLink>& type);

    Engine::Ref<Node> Link;
    float SpacerLineWidth = 0.0f;  ///< metres from the centre line to the first lane
};

/// Marks a point of a road or a footway. `RoadMapPreprocessor` bakes a network of them into a `RoadMap`.
class Node final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Node>& type);

    int LineCount = 1;                          ///< lanes in each direction
    float SpeedLimit = Engine::Math::Infinity;  ///< km/h
    float DebugSize = 10.0f;                    ///< metres
    Engine::Color DebugColor = Engine::Color::Yellow.WithAlpha(0.5f);
    Engine::List<Engine::Ref<Node>> Links;  ///< the older form, which `TrafficManager::ProblemFixer` converts
    Engine::List<NodeLink> NodeLinks;

    Engine::List<Engine::Ref<Node>> GetLinkedNodesList() const;

    /// 0 when there is no link to that node.
    float GetSpaceLineWidthToNode(Engine::Ref<Node> toNode) const;

    /// The first link to that node, or null.
    const NodeLink* FindLink(Engine::Ref<Node> toNode) const;

    /// A node on a new object of its own.
    static Node& Place(Engine::Vector3 position, Engine::SceneObject& parent);
};

/// The names of the objects under which the two networks stand.
inline constexpr const char* VehicleNodesName = "VehicleNodes";
inline constexpr const char* PedestrianNodesName = "PedestrianNodes";

}  // namespace Game::Traffic
