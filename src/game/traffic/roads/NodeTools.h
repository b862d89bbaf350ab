#pragma once

#include "engine/scene/Component.h"

// Tools for drawing a network of nodes by hand. The city's own networks come from its plan.
namespace Game::Traffic {

class Node;
struct NodeLink;

/// Places chains of nodes under the scene's "VehicleNodes" and "PedestrianNodes".
class TrafficPointClick final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TrafficPointClick>& type);

    /// Logs an error and answers none when the scene has none.
    static Engine::Ref<TrafficPointClick> Instance();

    int NodeNetLenth = 5;               ///< nodes in a chain
    float DistanceBetweenNodes = 5.0f;  ///< metres
    bool ConnectNextNode = true;        ///< a new node is linked to the current one of its network

    // The settings that the last chain was placed with.
    static inline int netLenth = 5;
    static inline float distanceBetweenNodes = 10.0f;
    static inline bool connectNextNode = true;

    /// Places a node, which becomes the current one of its network.
    Engine::Ref<Node> PlaceNode(Engine::Vector3 position, bool forPedestrians);
    void PlaceChain(Engine::Vector3 start, Engine::Vector3 direction, bool forPedestrians);

    /// Destroys the last node that was placed; the one before it becomes current.
    void CtrlZ();
    void ClearLastLinks();

private:
    Engine::List<Engine::Ref<Node>> placed;
    Engine::Ref<Node> currentCarNode;
    Engine::Ref<Node> currentPedestrianNode;
};

/// Links two chosen nodes, or takes a link away.
class TrafficNodeClick final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TrafficNodeClick>& type);

    Engine::Ref<Node> Source;
    Engine::Ref<Node> Target;

    /// Does nothing until both are chosen.
    void CreateLink();

    /// Removes the source's last link.
    void DeleteLink();
    void ClearSources();
};

/// Looks up links. Its editing commands have been retired in favour of the two tools above, and do nothing.
class NodeHelper final : public Engine::Component {
public:
    /// Null when the first node has no link to the second.
    static const NodeLink* FindLink(const Node& from, Engine::Ref<Node> to);

    void CloneNode() {}
    void LinkNodes() {}
    void UnlinkNodes() {}
};

}  // namespace Game::Traffic
