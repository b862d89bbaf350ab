#pragma once

#include "art/mesh/BuildShapes.h"
#include "art/mesh/Shape.h"
#include "engine/render/Mesh.h"

namespace Engine {
class SceneObject;
}

namespace Art {

/// A mesh that content writes as a list of painted shapes; see docs/engine/models.md.
/// One that extends another and changes only `Colors` is the same model in other paint.
class ShapeMesh final : public Engine::Mesh {
public:
    static void Describe(Engine::TypeBuilder<ShapeMesh>& type);

    Engine::List<Shape> Shapes;
    /// Each a part of the mesh after the one that `Shapes` make, for a renderer to colour with a material of its own.
    Engine::List<Shape> LaterParts;
    PaintNames Colors;  ///< the model's own names, over the palette's

    /// Colour names that a `SwatchMaterial` supplies, in its order, so that a material alone can recolour the mesh.
    Engine::List<std::string> Swatches;

    /// The template that holds the bones, in the pose in which the shapes are modelled.
    Engine::Ref<Engine::SceneObject> Skeleton;

    /// Fattens or thins what hangs on a bone, about that bone. "thigh" stands for "thigh.L" and "thigh.R".
    Engine::OrderedMap<std::string, Engine::Vector3> Build;

    /// A body that the camera follows from close behind: what of its opaque surface comes within a metre of the lens
    /// is drawn away, so that the lens never shows its inside.
    bool ClearsBesideLens = false;

protected:
    void Generate(Engine::MeshData& data) const override;
    /// Of what bones bend: half as many sides and no bevels, on the same bones and in the same parts.
    bool GenerateCoarse(Engine::MeshData& data) const override;

private:
    Engine::MeshData Built(Detail detail) const;
};

}  // namespace Art
