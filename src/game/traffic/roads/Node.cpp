/*
 * Holds a network's points as scene objects, with one-way links kept at the node they start from.
 * The lookups go by the first link that matches.
 */
#include "game/traffic/roads/Node.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Traffic {

REGISTER_CLASS(Node);

void NodeLink::Describe(TypeBuilder<NodeLink>& type) {
    type.Field("Link", &NodeLink::Link);
    type.Field("SpacerLineWidth", &NodeLink::SpacerLineWidth);
}

void Node::Describe(TypeBuilder<Node>& type) {
    type.Field("LineCount", &Node::LineCount);
    type.Field("SpeedLimit", &Node::SpeedLimit);
    type.Field("DebugSize", &Node::DebugSize);
    type.Field("DebugColor", &Node::DebugColor);
    type.Field("Links", &Node::Links);
    type.Field("NodeLinks", &Node::NodeLinks);
}

List<Ref<Node>> Node::GetLinkedNodesList() const {
    // A list of its own, in the order of the links, so a caller can walk it while the links
    // change.
    List<Ref<Node>> nodes;
    for (const NodeLink& link : NodeLinks) {
        nodes.push_back(link.Link);
    }
    return nodes;
}

float Node::GetSpaceLineWidthToNode(Ref<Node> toNode) const {
    const NodeLink* link = FindLink(toNode);
    return link ? link->SpacerLineWidth : 0.0f;
}

const NodeLink* Node::FindLink(Ref<Node> toNode) const {
    // The result points into NodeLinks, so use it before that list is changed.
    return NodeLinks.FindIf([&](const NodeLink& link) { return link.Link == toNode; });
}

Node& Node::Place(Vector3 position, SceneObject& parent) {
    Transform& above = parent.GetTransform();
    // The children are counted before the new one joins them, so the first is "Node 0".
    SceneObject& object = SceneObject::Create(fmt::format("Node {}", above.ChildCount()), above);
    object.GetTransform().SetPosition(position);
    return object.Add<Node>();
}

}  // namespace Game::Traffic
