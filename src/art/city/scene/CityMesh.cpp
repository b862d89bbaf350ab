/*
 * Makes mesh assets whose triangles a stored recipe draws from the plan's layout, through a fresh
 * `MeshBuilder` at each run.
 */
#include "art/city/scene/CityMesh.h"

#include "art/city/plan/CityPlan.h"
#include "art/mesh/MeshBuilder.h"
#include "engine/reflection/Describe.h"
#include "engine/scene/Assets.h"

namespace Art {

using namespace Engine;

REGISTER_CLASS(CityMesh);

void CityMesh::Describe(TypeBuilder<CityMesh>& type) {
    type.Inherits<Mesh>();
}

CityMesh& CityMesh::Create(Ref<CityPlan> plan, Recipe recipe) {
    CityMesh& mesh = Assets::Create<CityMesh>();
    mesh.plan = std::move(plan);
    mesh.recipe = std::move(recipe);
    // Has to follow both assignments, since `Generate` draws nothing while the plan or the recipe
    // is unset.
    mesh.Data();
    return mesh;
}

void CityMesh::Generate(MeshData& mesh) const {
    if (!plan || !recipe) {
        return;
    }
    MeshBuilder builder;
    recipe(plan->Layout(), builder);
    mesh = builder.Take();
}

}  // namespace Art
