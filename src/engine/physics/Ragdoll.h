#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class RigidBody;

/// Looks after the jointed bodies below it: hands them to the animator while that is enabled, and stills a body that
/// has all but come to rest. Pose the bones while the object is inactive, then activate it.
class Ragdoll final : public Component {
public:
    static void Describe(TypeBuilder<Ragdoll>& type);

    Ref<Component> Driver;         ///< the animator; while it is enabled the bodies are kinematic
    float SettlingSpeed = 0.3f;    ///< metres a second
    float SettlingSeconds = 1.5f;  ///< after so long with every bone slower than that, the ragdoll lies still

    /// Of the fastest bone, in metres a second.
    float Speed() const;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

private:
    void SetDriven(bool driven);
    void Settle();

    List<Ref<RigidBody>> bones;
    bool isDriven = false;
    float secondsSlow = 0.0f;
};

}  // namespace Engine
