#pragma once

#include "engine/navigation/bake/TileLayers.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Carves a box out of the navigation meshes while it is enabled, and follows its object. Paths lead round it.
class NavigationObstacle final : public Component {
public:
    static void Describe(TypeBuilder<NavigationObstacle>& type);

    Vector3 Center;               ///< in the object's space
    Vector3 Size = Vector3::One;  ///< in the object's space

protected:
    void OnEnable() override { Carve(); }
    void OnFrame() override;
    void OnDisable() override;

private:
    ObstacleBox WorldBox() const;
    void Carve();

    ObstacleBox carved;
};

}  // namespace Engine
