/*
 * Copies poses between two object trees and empties a parent of its children. CopyTransforms walks
 * the source tree and looks up a partner for each child through MatchingChild, so extra children
 * of the target keep their poses.
 */
#include "game/core/utilities/Utils.h"

using namespace Engine;

namespace Game {
namespace {

/// The child in the same place is tried first, which keeps children that share a name apart.
Ref<Transform> MatchingChild(const Transform& parent, const Transform& original) {
    const int index = original.SiblingIndex();
    const std::string& name = original.GetObject().Name();
    const bool isInSamePlace = index < parent.ChildCount() && parent.Child(index).GetObject().Name() == name;
    // When the place holds another name, or does not exist, the search goes by name alone.
    return isInSamePlace ? Ref<Transform>(parent.Child(index)) : parent.FindChild(name);
}

}  // namespace

void GlobalComponent::Utils::CopyTransforms(const Transform& ethalon, Transform& subject) {
    subject.SetLocalPose(ethalon.LocalPose());
    for (int index = 0; index < ethalon.ChildCount(); ++index) {
        if (const Ref<Transform> match = MatchingChild(subject, ethalon.Child(index))) {
            CopyTransforms(ethalon.Child(index), *match);
        }
    }
}

void ExtensionMethods::DestroyChildrens(Transform& parent) {
    for (const Ref<Transform>& child : parent.Children()) {
        // Detached first, because destruction waits for the end of the frame and the parent would
        // otherwise still count them until then.
        child->SetParent(nullptr);
        Destroy(child->GetObject());
    }
}

}  // namespace Game
