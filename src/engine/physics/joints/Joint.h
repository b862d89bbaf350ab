#pragma once

#include <memory>

#include "engine/physics/PhysicsPart.h"

namespace Engine {

namespace Physics {
struct Link;
}

/// Ties this object's body to another, which it then no longer collides with. The way the two stand when the joint is
/// first enabled is its rest pose. It holds while both bodies are active.
class Joint : public PhysicsPart {
public:
    static void Describe(TypeBuilder<Joint>& type);

    ~Joint() override;

    /// None ties the body to the world.
    Ref<RigidBody> ConnectedBody() const { return connectedBody; }
    void SetConnectedBody(Ref<RigidBody> body);

    /// Takes the way the bodies stand now as the rest pose.
    void Reconnect();

protected:
    Joint();

    void OnEnable() override;
    void OnDisable() override;
    void CatchUp() final;
    bool WasMovedByStep() const final { return true; }

    /// Sets the freedoms, which start locked. The frames are at the rest pose, and may be changed.
    virtual void Configure(Physics::Link& link) const = 0;
    virtual Ref<RigidBody> Partner() const { return connectedBody; }
    /// How the body has turned out of the rest pose, in the joint's frame.
    Quaternion Turn() const;

private:
    Pose OwnFrame() const;
    Pose PresentFrameInPartner() const;

    Ref<RigidBody> connectedBody;
    Vector3 anchor;                       ///< the pivot, in this object's space
    Vector3 axis = Vector3::Right;        ///< the joint's x, in this object's space
    Vector3 secondaryAxis = Vector3::Up;  ///< near the joint's y

    Pose restInPartner;
    bool hasRestPose = false;
    std::unique_ptr<Physics::Link> link;
};

}  // namespace Engine
