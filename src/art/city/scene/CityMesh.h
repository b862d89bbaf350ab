#pragma once

#include <functional>

#include "engine/render/Mesh.h"

namespace Art {

struct CityLayout;
class CityPlan;
class MeshBuilder;

/// A mesh of the city that a recipe draws from its plan's layout. Drawing keeps its own copy, so the triangles are let
/// go once drawn and drawn again from the plan if asked for.
class CityMesh final : public Engine::Mesh {
public:
    static void Describe(Engine::TypeBuilder<CityMesh>& type);

    /// Draws the same triangles each time it is run on the same layout.
    using Recipe = std::function<void(const CityLayout& layout, MeshBuilder& mesh)>;

    /// A new asset; its triangles are drawn at once, so that an empty one can be told.
    static CityMesh& Create(Engine::Ref<CityPlan> plan, Recipe recipe);

protected:
    void Generate(Engine::MeshData& mesh) const override;
    bool IsReleasedOnceDrawn() const override { return true; }

private:
    Engine::Ref<CityPlan> plan;
    Recipe recipe;
};

}  // namespace Art
