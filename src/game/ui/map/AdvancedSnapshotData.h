#pragma once

#include <string>

#include "engine/base/List.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layers.h"

namespace Engine {
class Material;
class MeshRenderer;
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Game::MiniMap2 {

/// The material in which a snapshot shows whatever lies on some layers.
struct SnapShotLayer {
    static void Describe(Engine::TypeBuilder<SnapShotLayer>& type);

    std::string name;
    Engine::LayerMask LayerMask;
    Engine::Ref<Engine::Material> Material;
};

/// How `SnapShotForMiniMap` repaints the city for its picture.
struct AdvancedSnapshotData {
    static void Describe(Engine::TypeBuilder<AdvancedSnapshotData>& type);

    Engine::List<SnapShotLayer> Layers;
    Engine::Ref<Engine::SceneObject> CityRootGameObject;

    /// Whether the city is named and every layer has a material.
    bool CheckIntegrity() const;
    static void ReplaceMaterials(Engine::MeshRenderer& renderer, Engine::Ref<Engine::Material> material);
};

}  // namespace Game::MiniMap2
