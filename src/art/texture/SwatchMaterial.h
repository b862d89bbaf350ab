#pragma once

#include "art/mesh/Paints.h"
#include "engine/render/Material.h"

namespace Art {

/// Supplies the colours that a `ShapeMesh` lists as its `Swatches`, as a texture of one pixel each.
class SwatchMaterial final : public Engine::Material {
public:
    static void Describe(Engine::TypeBuilder<SwatchMaterial>& type);

    PaintNames Colors;  ///< in the order of the mesh's swatches

protected:
    void OnEnable() override;
};

}  // namespace Art
