/*
 * Keeps each object's local pose as the truth and derives its world pose only when somebody reads
 * it. A change marks the transform and all below it stale and tells observers; the next read
 * refreshes upward through the parents. The tree itself is kept in two directions, a parent
 * pointer with a sibling index and the parent's child list, which attaching, detaching and
 * reordering must change together. Top objects hang below an anchor, which the public view of the
 * hierarchy hides.
 */
#include "engine/scene/Transform.h"

#include "engine/base/Log.h"
#include "engine/reflection/Describe.h"
#include "engine/scene/runtime/Lifecycle.h"

namespace Engine {

REGISTER_CLASS(Transform);

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition);
    type.Property("localEuler", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
    type.Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
    type.Property("forward", &Transform::Forward, &Transform::SetForward);
    type.Property("up", &Transform::Up);
    type.Property("parent", &Transform::Parent);
    type.Property("childCount", &Transform::ChildCount);
    type.Property("siblingIndex", &Transform::SiblingIndex, &Transform::SetSiblingIndex);
    type.Method("SetAsLastSibling", &Transform::SetAsLastSibling);
    type.Method("SetPosition", &Transform::SetPosition);
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(ParentPose().InverseTransformPoint(position));
}

void Transform::SetRotation(Quaternion rotation) {
    // World is parent times local, so the parent's inverse goes on the left to get the local
    // rotation back.
    SetLocalRotation(ParentPose().Rotation.Inverse() * rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    // The pose passed in has no scale of its own to keep: only position and rotation are taken
    // from the result, and the local scale stays.
    const Pose inside = ParentPose().ToLocal({position, rotation});
    SetLocalPose({inside.Position, inside.Rotation.Normalized(), local.Scale});
}

// The local setters all end here, so this is where bad poses are stopped. An equal pose changes
// nothing, which spares the subtree and its observers a needless marking.
void Transform::SetLocalPose(const Pose& pose) {
    if (!pose.Position.IsFinite() || !pose.Rotation.IsFinite() || !pose.Scale.IsFinite()) [[unlikely]] {
        Log::Error("{}: refused a pose that is not finite", GetObject().Path());
        return;
    }
    if (pose != local) {
        local = pose;
        MarkStale();
    }
}

void Transform::RotateAround(Vector3 worldPoint, Vector3 worldAxis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, worldAxis);
    // The offset from the point is turned, then added back. With the point at (1, 0, 0), half a
    // turn about the up axis takes an object from (3, 0, 0) to (-1, 0, 0): its offset (2, 0, 0)
    // becomes (-2, 0, 0).
    SetPositionAndRotation(worldPoint + turn * (Position() - worldPoint), turn * Rotation());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
    if (!worldPoint.Approximately(Position())) {
        SetRotation(Quaternion::LookRotation(worldPoint - Position(), up));
    }
}

Pose Transform::DrawPose() const {
    for (const Transform* shown = this; shown; shown = shown->parent) {
        if (shown->shownPose) {
            // An ancestor's shown pose replaces its world pose, so this object's pose relative to
            // that ancestor is put on top of the shown one. Only the nearest counts; those further
            // up are not combined with it.
            return shown == this ? *shownPose : *shown->shownPose * shown->WorldPose().ToLocal(WorldPose());
        }
    }
    return WorldPose();
}

const Pose& Transform::ParentPose() const {
    static constexpr Pose Origin;
    return parent ? parent->WorldPose() : Origin;
}

void Transform::Refresh() const {
    // Reading the parent's world pose refreshes it first if it is stale, and so on to the top. A
    // fresh transform therefore never has a stale one above it, which is what lets MarkStale stop
    // early.
    world = ParentPose() * local;
    isStale = false;
    ++poseVersion;
}

void Transform::MarkStale() {
    // Everything below a stale transform is stale already.
    if (std::exchange(isStale, true)) {
        return;
    }
    // A skeleton's bones lie apart in memory: all are asked for at once, not one after the other.
    for (const Transform* child : children) {
        child->Prefetch();
    }
    for (Transform* child : children) {
        child->MarkStale();
    }
    // Observers hear this after the subtree is marked, so none of them can read an outdated pose
    // from below.
    Tell(&TransformObserver::OnPoseChanged);
}

void Transform::AddObserver(TransformObserver& observer) {
    // Reading the pose clears the stale flag. Without that, the next change would stop at the flag
    // in MarkStale and the new observer would hear nothing.
    WorldPose();
    observers.AddUnique(&observer);
}

void Transform::Tell(void (TransformObserver::*news)()) const {
    for (int index = 0; index < observers.Count(); ++index) {
        (observers[index]->*news)();
    }
}

Ref<Transform> Transform::Parent() const {
    // An anchor counts as no parent here, while the private pointer still leads to it.
    return parent && !parent->GetObject().isAnchor ? parent : nullptr;
}

Transform& Transform::Root() const {
    const Ref<Transform> above = Parent();
    return above ? above->Root() : GetTransform();
}

bool Transform::IsInside(Ref<Transform> other) const {
    return other == this || (parent && parent->IsInside(other));
}

void Transform::SetParent(Ref<Transform> newParent, Keep keep) {
    Transform& destination = newParent ? *newParent : Lifecycle::AnchorOf(GetObject()).GetTransform();
    if (&destination == parent) {
        return;
    }
    // Checked before anything is detached, so a refused move leaves the hierarchy as it was. The
    // test includes the object itself.
    if (destination.IsInside(this)) {
        throw Error("{} cannot become its own descendant", GetObject().Path());
    }
    // A copy, taken while the old parent still counts. The read also clears the stale flag, so
    // that MarkStale below does its work.
    const Pose before = WorldPose();
    Detach();
    AttachTo(destination);
    if (keep == Keep::WorldPose) {
        local = ParentPose().ToLocal(before);
        local.Rotation = local.Rotation.Normalized();
    }
    MarkStale();
    TellSubtree(&TransformObserver::OnAncestryChanged);
    SystemOf<Lifecycle>().NoteMoved(*this);
    SystemOf<Lifecycle>().Refresh(GetObject());
}

void Transform::AttachTo(Transform& newParent) {
    parent = &newParent;
    siblingIndex = parent->children.Count();
    parent->children.push_back(this);
    parent->Tell(&TransformObserver::OnChildrenChanged);
}

void Transform::Detach() {
    // Needs a parent. The sibling index serves as the place in the list, so the siblings behind
    // the gap are renumbered at once.
    parent->children.RemoveAt(siblingIndex);
    parent->Renumber(siblingIndex);
    std::exchange(parent, nullptr)->Tell(&TransformObserver::OnChildrenChanged);
}

void Transform::Renumber(int firstChild) {
    for (int index = firstChild; index < children.Count(); ++index) {
        children[index]->siblingIndex = index;
    }
}

void Transform::TellSubtree(void (TransformObserver::*news)()) {
    Tell(news);
    for (Transform* child : children) {
        child->TellSubtree(news);
    }
}

Ref<Transform> Transform::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : children) {
        if (child->GetObject().Name() != path.substr(0, slash)) {
            continue;
        }
        // A dead end does not end the search: for "Body/Lights" with two children named "Body",
        // the second is tried when the first has no "Lights".
        if (const Ref<Transform> found =
                slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

Ref<Transform> Transform::FindDescendant(std::string_view name) const {
    if (GetObject().Name() == name) {
        return GetTransform();
    }
    for (const Transform* child : children) {
        if (const Ref<Transform> found = child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

void Transform::SetSiblingIndex(int index) {
    const int target = Math::Clamp(index, 0, parent->ChildCount() - 1);
    if (target == siblingIndex) {
        return;
    }
    parent->children.RemoveAt(siblingIndex);
    parent->children.Insert(target, this);
    // Only places from the lower of the two indices on have shifted. A move from 4 to 1 renumbers
    // from 1, and so does a move from 1 to 4. This object's own index still holds the old place
    // until then.
    parent->Renumber(std::min(target, siblingIndex));
    parent->Tell(&TransformObserver::OnChildrenChanged);
    SystemOf<Lifecycle>().NoteMoved(*this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(parent->ChildCount() - 1);
}

bool Transform::ComesBefore(const Transform& other) const {
    const auto depthOf = [](const Transform* transform) {
        int depth = 0;
        for (; transform->parent; transform = transform->parent) {
            ++depth;
        }
        return depth;
    };
    const Transform* mine = this;
    const Transform* theirs = &other;
    // The deeper of the two is first raised to the depth of the other. If they then meet, one
    // stands above the other and the shallower comes first; a transform does not come before
    // itself.
    const int extraDepth = depthOf(mine) - depthOf(theirs);
    for (int step = 0; step < std::abs(extraDepth); ++step) {
        const Transform*& deeper = extraDepth > 0 ? mine : theirs;
        deeper = deeper->parent;
    }
    if (mine == theirs) {
        return extraDepth < 0;
    }
    // Both climb in step until they are siblings, whose indices decide. For A/X/Y against A/Z, Y
    // is raised to X, and X is compared with Z.
    while (mine->parent != theirs->parent) {
        mine = mine->parent;
        theirs = theirs->parent;
    }
    return mine->siblingIndex < theirs->siblingIndex;
}

}  // namespace Engine
