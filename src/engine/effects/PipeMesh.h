#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Mesh;

/// Makes a pipe through points and shows it with the mesh renderer on its object, which it adds if there is none.
class PipeMesh final : public Component {
public:
    static void Describe(TypeBuilder<PipeMesh>& type);

    List<Vector3> Points;  ///< in the object's own space
    float Radius = 0.2f;   ///< metres
    int Sides = 8;
    float ElbowRadius = 0.5f;  ///< metres before a corner at which the bend begins
    int ElbowSegments = 6;     ///< 0 for mitred corners
    bool FlatShading = false;
    bool EndCaps = true;
    bool DoubleSided = false;
    bool SkipsColinearPoints = true;

    /// Makes the mesh anew from the fields. Throws with fewer than two points.
    void Build();

protected:
    void OnDestroy() override;

private:
    Ref<Mesh> built;
};

}  // namespace Engine
