#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace Engine {
class DataAsset;
class Material;
}  // namespace Engine

namespace Art {

struct CityLayout;
struct PlacedPiece;
class CityPlan;

/// Fills its object with the meshes and colliders of a plan as it is loaded. Whatever stands on the plan's spots, from
/// trees to parked cars, is put there by `AtEverySpot`. The meshes and the signs' lettering are made anew at each load,
/// so they go with the builder.
class CityBuilder final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CityBuilder>& type);

    Engine::Ref<CityPlan> Plan;
    Engine::Ref<Engine::Material> WaterMaterial;

    /// A copy stands in each quarter of a sector and holds what is drawn near the camera only.
    Engine::Ref<Engine::SceneObject> DetailTemplate;
    float DetailDistance = 120.0f;  ///< metres within which that is drawn

    /// A copy draws the see-through pieces of one copy of a structure, and holds the boxes round them in which the
    /// camera's casts find them; it gets a material of its own, so that they fade alone.
    Engine::Ref<Engine::SceneObject> SeeThroughTemplate;
    /// The colliders of solid see-through pieces are copies: they stop people and vehicles, not the camera.
    Engine::Ref<Engine::SceneObject> SeeThroughColliderTemplate;

    // Colliders become children of these, and take their layer and tag.
    Engine::Ref<Engine::SceneObject> Terrain;
    Engine::Ref<Engine::SceneObject> Buildings;
    Engine::Ref<Engine::SceneObject> Fixtures;
    Engine::Ref<Engine::SceneObject> Water;
    Engine::Ref<Engine::SceneObject> Boundary;

protected:
    void OnContentLoaded() override;
    void OnDestroy() override;

private:
    void AddGround(const CityLayout& layout, Engine::SceneObject& scenery);
    void AddPieces(const CityLayout& layout, Engine::SceneObject& scenery);
    /// A see-through piece is drawn on its own where there is something to draw it with.
    bool IsKeptApart(const PlacedPiece& placed) const;
    void AddSeeThroughPieces(const CityLayout& layout, Engine::SceneObject& scenery);
    /// What is drawn near the camera only, round a point, is switched on and off with the quarter of its sector.
    Engine::SceneObject& DetailHolderAt(Engine::Vector3 point, Engine::SceneObject& scenery);
    void AddColliders(const CityLayout& layout) const;

    Engine::List<Engine::Ref<Engine::DataAsset>> madeAssets;
    std::map<std::pair<float, float>, Engine::Ref<Engine::SceneObject>> detailHolders;
};

}  // namespace Art
