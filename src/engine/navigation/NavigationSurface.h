#pragma once

#include <memory>
#include <string>

#include "engine/navigation/bake/BakedTile.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

class NavigationMesh;

/// Gives the static colliders on and below its object a navigation mesh, for as long as it is enabled.
/// Colliders on inactive objects count too; triggers and whatever belongs to a body do not.
///
/// The build bakes the tiles ahead of time. Each carries a fingerprint of its geometry, and one that no longer matches
/// is baked again when the surface is enabled, so the mesh is never out of date.
class NavigationSurface final : public Component {
public:
    static void Describe(TypeBuilder<NavigationSurface>& type);

    NavigationSurface();
    ~NavigationSurface() override;

    std::string BakedAs;                         ///< a name of its own for the tiles' file; none bakes at every load
    LayerMask Layers = LayerMask::Everything;    ///< of the colliders that are walked on or round
    LayerMask WaterLayers = LayerMask::Nothing;  ///< ground inside the bounds of a trigger on these is water
    BakeSettings Settings;

    /// The tiles for the colliders as they stand, with the file brought up to date. Works on a template too.
    BakedTiles Bake() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    NavigationGeometry GatherGeometry() const;

    std::unique_ptr<NavigationMesh> mesh;
};

}  // namespace Engine
