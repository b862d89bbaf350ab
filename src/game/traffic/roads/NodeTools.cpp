/*
 * Edits node networks by hand: one tool lays nodes in chains, another links or unlinks two chosen
 * nodes. The first keeps a single history of placed nodes for both networks, but a current node
 * for each, to which the next one is linked. Links made here run one way;
 * `RoadMapPreprocessor::CureNodes` adds the way back.
 */
#include "game/traffic/roads/NodeTools.h"

#include "engine/scene/Essentials.h"
#include "game/traffic/roads/Node.h"

using namespace Engine;

namespace Game::Traffic {

REGISTER_CLASS(TrafficPointClick);
REGISTER_CLASS(TrafficNodeClick);
REGISTER_CLASS(NodeHelper);

void TrafficPointClick::Describe(TypeBuilder<TrafficPointClick>& type) {
    type.Field("NodeNetLenth", &TrafficPointClick::NodeNetLenth);
    type.Field("DistanceBetweenNodes", &TrafficPointClick::DistanceBetweenNodes);
    type.Field("ConnectNextNode", &TrafficPointClick::ConnectNextNode);
    type.Method("PlaceNode", &TrafficPointClick::PlaceNode);
    type.Method("PlaceChain", &TrafficPointClick::PlaceChain);
    type.Method("CtrlZ", &TrafficPointClick::CtrlZ);
    type.Method("ClearLastLinks", &TrafficPointClick::ClearLastLinks);
}

Ref<TrafficPointClick> TrafficPointClick::Instance() {
    const Ref<TrafficPointClick> found = FindInScene<TrafficPointClick>();
    if (!found) {
        Log::Error("TrafficManagerBCKP/TrafficPointClick отсутствует на сцене");
    }
    return found;
}

Ref<Node> TrafficPointClick::PlaceNode(Vector3 position, bool forPedestrians) {
    const char* holderName = forPedestrians ? PedestrianNodesName : VehicleNodesName;
    const Ref<SceneObject> holder = SceneObject::FindByPath(holderName);
    // The network's holder is made with its first node, if the scene has none.
    Node& node = Node::Place(position, holder ? *holder : SceneObject::Create(holderName));
    Ref<Node>& current = forPedestrians ? currentPedestrianNode : currentCarNode;
    // Without a current node, as at the start or once it has been destroyed, the new node begins a
    // chain of its own.
    if (ConnectNextNode && current) {
        // The link leads from the new node back to the one before, with a spacer of 0.
        node.NodeLinks.push_back({current});
    }
    current = node;
    placed.push_back(node);
    return node;
}

void TrafficPointClick::PlaceChain(Vector3 start, Vector3 direction, bool forPedestrians) {
    netLenth = NodeNetLenth;
    distanceBetweenNodes = DistanceBetweenNodes;
    connectNextNode = ConnectNextNode;
    for (int index = 0; index < netLenth; ++index) {
        // Five nodes 5 m apart stand at 0, 5, 10, 15 and 20 m from the start. The length of the
        // direction has no effect. The first node is linked to the network's current one too, so a
        // chain can carry on an earlier one.
        PlaceNode(start + direction.Normalized() * (distanceBetweenNodes * static_cast<float>(index)), forPedestrians);
    }
}

void TrafficPointClick::CtrlZ() {
    // Nodes destroyed by other means are dropped first, so that the last entry is one that still
    // exists.
    placed.RemoveIf([](Ref<Node> node) { return !node; });
    if (placed.empty()) {
        return;
    }
    Destroy(placed.TakeLast()->GetObject());
    if (!placed.empty()) {
        // The history mixes both networks, so the parent's name tells which of them gets its
        // current node back.
        const bool forPedestrians = placed.back()->GetTransform().Parent()->GetObject().Name() == PedestrianNodesName;
        (forPedestrians ? currentPedestrianNode : currentCarNode) = placed.back();
    }
}

void TrafficPointClick::ClearLastLinks() {
    if (!placed.empty() && placed.back()) {
        // Clears only the links that this node holds; those that lead to it from others remain.
        placed.back()->NodeLinks.clear();
    }
}

void TrafficNodeClick::Describe(TypeBuilder<TrafficNodeClick>& type) {
    type.Field("Source", &TrafficNodeClick::Source);
    type.Field("Target", &TrafficNodeClick::Target);
    type.Method("CreateLink", &TrafficNodeClick::CreateLink);
    type.Method("DeleteLink", &TrafficNodeClick::DeleteLink);
    type.Method("ClearSources", &TrafficNodeClick::ClearSources);
}

void TrafficNodeClick::CreateLink() {
    if (Source && Target) {
        Source->NodeLinks.push_back({Target});
        Log::Info("New link added in: {} to: {}", Source->GetObject().Name(), Target->GetObject().Name());
        // Both choices are cleared, so that the next link starts from a fresh pair.
        ClearSources();
    }
}

void TrafficNodeClick::DeleteLink() {
    if (!Source) {
        return;
    }
    if (Source->NodeLinks.empty()) {
        Log::Info("{} don't have links.", Source->GetObject().Name());
    } else {
        // The source stays chosen, so repeated calls take its links away one by one, newest first.
        Source->NodeLinks.pop_back();
        Log::Info("Last link in: {}was been deleted.", Source->GetObject().Name());
    }
}

void TrafficNodeClick::ClearSources() {
    Source = nullptr;
    Target = nullptr;
}

const NodeLink* NodeHelper::FindLink(const Node& from, Ref<Node> to) {
    return from.FindLink(to);
}

}  // namespace Game::Traffic
