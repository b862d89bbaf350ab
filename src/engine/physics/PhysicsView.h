#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// While one is active, outlines the colliders, wheels and contacts near the camera: static ones grey, moving ones
/// green, sleeping ones blue, triggers yellow, contacts red.
class PhysicsView final : public Component {
public:
    static void Describe(TypeBuilder<PhysicsView>& type);

    /// Adds a view to the scene, or takes it away.
    static void Show(bool isShown);

    float Range = 60.0f;  ///< metres around the main camera

protected:
    void OnEnable() override;
    void OnAfterFrame() override;
};

}  // namespace Engine
