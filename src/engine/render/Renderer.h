#pragma once

#include <span>

#include "engine/base/List.h"
#include "engine/math/Geometry.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/MeshPlacement.h"
#include "engine/scene/Component.h"

namespace Engine {

class Material;
class Painter;

/// Something that cameras see while it is enabled. A subclass either places a mesh or paints geometry of its own; it is
/// asked to only in frames that are drawn, and only when it is in sight.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    Ref<Engine::Material> Material;  ///< none for the standard one; that of the mesh's first part
    /// Those of the mesh's later parts: entry i colours part i + 1. A part beyond them takes `Material`, and one left
    /// over colours nothing. While the list is empty the mesh is drawn whole, in one call.
    List<Ref<Engine::Material>> LaterMaterials;
    MaterialProperties Overrides;  ///< laid over the material's properties, for this renderer alone
    float DrawDistance = 0.0f;     ///< metres at high quality beyond which it is dropped; 0 for never
    int SortingOrder = 0;          ///< among blended things a higher one is drawn later, whatever the distance
    bool CastsShadows = true;      ///< of solid meshes; switch it off for the ground
    bool Static = false;  ///< it never moves, so its shadow is drawn in the distance too, as that of anything huge is

    /// The box around all that it draws.
    virtual Bounds WorldBounds() const = 0;

    /// The mesh to draw for an eye that far away; without one, `Paint` is called.
    virtual MeshPlacement PlaceMesh(float /*distance*/) { return {}; }

    /// Whether `PlaceMesh` has a mesh to give. Only meshes throw shadows: what a renderer paints itself throws none.
    virtual bool HasMesh() const { return false; }

    /// In world space. It is drawn after everything solid, from far to near.
    virtual void Paint(Painter& /*painter*/) {}

    /// Material i for part i of the mesh: `Material`, then `LaterMaterials`.
    List<Ref<Engine::Material>> Materials() const;
    void SetMaterials(std::span<const Ref<Engine::Material>> materials);

    /// None for the standard one.
    const Engine::Material* MaterialOfPart(std::size_t part) const;

    const Engine::Material& MaterialOrStandard() const;
    /// The colour "_Color" that it is drawn in: its own override, else its material's. Its alpha reads as `Alpha`.
    Color ShownColor() const;
    bool IsTransparent() const;

    /// An opaque mesh that is let cast shadows.
    bool ThrowsShadow() const;

    /// The property "_ColorTint".
    Color Tint() const;

protected:
    /// A subclass that overrides these calls them.
    void OnEnable() override;
    void OnDisable() override;

private:
    int placeOnStage = -1;
};

}  // namespace Engine
