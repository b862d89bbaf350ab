#pragma once

#include <optional>
#include <string_view>

#include "engine/base/InlineList.h"
#include "engine/base/Prefetch.h"
#include "engine/math/Pose.h"
#include "engine/scene/Component.h"

namespace Engine {

/// What stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// Engine parts that mirror a transform (bodies, colliders) are told of changes instead of looking for them.
/// The calls come in the middle of a change: take note, and change no transform or hierarchy.
class TransformObserver {
public:
    /// The world pose has changed, here or above. Not told again until somebody has read the world pose.
    virtual void OnPoseChanged() {}

    /// This object or one above it has a new parent.
    virtual void OnAncestryChanged() {}
    virtual void OnLayerChanged() {}
    /// A component added here or above hears a hook that none there heard before.
    virtual void OnHearingChanged() {}

    /// A child has come, gone or changed its place among its siblings.
    virtual void OnChildrenChanged() {}

protected:
    ~TransformObserver() = default;
};

/// An object's pose and its place in the hierarchy. Every scene object has exactly one.
/// A pose that is not finite is refused and logged, because a NaN would never leave it again.
class Transform final : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    const Pose& WorldPose() const {
        if (isStale) {
            Refresh();
        }
        return world;
    }

    Vector3 Position() const { return WorldPose().Position; }
    Quaternion Rotation() const { return WorldPose().Rotation; }
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    Vector3 WorldScale() const { return WorldPose().Scale; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    const Pose& LocalPose() const { return local; }
    Vector3 LocalPosition() const { return local.Position; }
    Quaternion LocalRotation() const { return local.Rotation; }
    Vector3 LocalEulerAngles() const { return local.Rotation.EulerAngles(); }
    Vector3 LocalScale() const { return local.Scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vector3 position) { SetLocalPose({position, local.Rotation, local.Scale}); }
    void SetLocalRotation(Quaternion rotation) { SetLocalPose({local.Position, rotation.Normalized(), local.Scale}); }
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    void SetLocalScale(Vector3 scale) { SetLocalPose({local.Position, local.Rotation, scale}); }

    Vector3 Forward() const { return Rotation() * Vector3::Forward; }
    Vector3 Right() const { return Rotation() * Vector3::Right; }
    Vector3 Up() const { return Rotation() * Vector3::Up; }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

    /// Between this object's space and the world's. Points are scaled and moved; directions only turn.
    Vector3 TransformPoint(Vector3 point) const { return WorldPose().TransformPoint(point); }
    Vector3 InverseTransformPoint(Vector3 point) const { return WorldPose().InverseTransformPoint(point); }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return Rotation().Inverse() * direction; }

    void Move(Vector3 worldOffset) { SetPosition(Position() + worldOffset); }

    /// Turns about the object's own axes.
    void Rotate(Vector3 angles) { SetLocalRotation(local.Rotation * Quaternion::Euler(angles)); }
    void RotateAround(Vector3 worldPoint, Vector3 worldAxis, float degrees);

    /// Leaves the rotation alone when the point is the object's own position.
    void LookAt(Vector3 worldPoint, Vector3 up = Vector3::Up);

    /// None for an object at the top of its scene or template.
    Ref<Transform> Parent() const;

    /// Makes this the parent's last child; none moves it to the top of its scene.
    void SetParent(Ref<Transform> newParent, Keep keep = Keep::WorldPose);
    Transform& Root() const;

    /// True for the other transform itself, too.
    bool IsInside(Ref<Transform> other) const;

    int ChildCount() const { return children.Count(); }
    Transform& Child(int index) const { return *children[index]; }

    /// A snapshot, so the hierarchy may change while it is walked.
    List<Ref<Transform>> Children() const { return {children.begin(), children.end()}; }

    /// By a name or a path of names, "Body/Lights", active or not.
    Ref<Transform> FindChild(std::string_view path) const;

    /// The first object of this name at any depth, this one included.
    Ref<Transform> FindDescendant(std::string_view name) const;

    int SiblingIndex() const { return siblingIndex; }
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Depth-first order over all scenes.
    bool ComesBefore(const Transform& other) const;

    /// Where the object is shown: the world pose, moved with the nearest object above it that has a shown pose.
    Pose DrawPose() const;

    /// Shows this object and all below it elsewhere, for smooth motion between steps. The game never sees it.
    void SetShownPose(std::optional<Pose> pose) { shownPose = pose; }

    /// Changes whenever the world pose has, so that what is derived from the pose can be kept.
    std::uint32_t PoseVersion() const {
        WorldPose();
        return poseVersion;
    }

    /// Starts to load what moving it or reading its pose touches, for a walk that reaches it soon.
    void Prefetch() const { PrefetchObject(&isStale); }

    /// An observer removes itself before it is destroyed.
    void AddObserver(TransformObserver& observer);
    void RemoveObserver(TransformObserver& observer) { observers.Remove(&observer); }

private:
    friend class Lifecycle;
    friend class SceneObject;

    void Refresh() const;
    void MarkStale();
    void AttachTo(Transform& newParent);
    void Detach();
    void Renumber(int firstChild);
    void Tell(void (TransformObserver::*news)()) const;
    /// Tells this transform's observers and those of every transform below it.
    void TellSubtree(void (TransformObserver::*news)());
    const Pose& ParentPose() const;

    // What marking a subtree stale walks comes first, then what reading a pose back does, so that each walk loads
    // as few cache lines of each transform as it can. Most objects have a few children and observers at most, which
    // lie in the transform itself: a walk down a skeleton would otherwise wait twice for memory at every bone.
    mutable bool isStale = true;
    mutable std::uint32_t poseVersion = 0;
    Transform* parent = nullptr;
    InlineList<Transform*, 3> children;
    InlineList<TransformObserver*, 2> observers;
    Pose local;
    mutable Pose world;
    int siblingIndex = 0;
    std::optional<Pose> shownPose;
};

}  // namespace Engine
