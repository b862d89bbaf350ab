/*
 * Pairs layers with the materials that a snapshot shows them in, and checks that the set is
 * complete before use.
 */
#include "game/ui/map/AdvancedSnapshotData.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::MiniMap2 {

void SnapShotLayer::Describe(TypeBuilder<SnapShotLayer>& type) {
    type.Field("name", &SnapShotLayer::name);
    type.Field("LayerMask", &SnapShotLayer::LayerMask);
    type.Field("Material", &SnapShotLayer::Material);
}

void AdvancedSnapshotData::Describe(TypeBuilder<AdvancedSnapshotData>& type) {
    type.Field("Layers", &AdvancedSnapshotData::Layers);
    type.Field("CityRootGameObject", &AdvancedSnapshotData::CityRootGameObject);
}

bool AdvancedSnapshotData::CheckIntegrity() const {
    // An empty list of layers passes, since none of them lacks a material.
    return CityRootGameObject && !Layers.FindIf([](const SnapShotLayer& layer) { return !layer.Material; });
}

void AdvancedSnapshotData::ReplaceMaterials(MeshRenderer& renderer, Ref<Material> material) {
    // The renderer's former material is not kept here, so a caller who wants it back must hold it
    // beforehand.
    renderer.Material = material;
}

}  // namespace Game::MiniMap2
