#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class RenderTexture;
}

namespace Game::MiniMap2 {

/// Marks the panel that spans the world on the map's layer.
class WorldSpaceForMiniMap final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<WorldSpaceForMiniMap>& type);

    Engine::Color GizmoColor{1.0f, 1.0f, 1.0f, 0.75f};

    /// Outlines the panel in this frame, for whoever lays out a world.
    void DrawOutline() const;
};

/// Marks the panel that explains the map's icons.
class MapLegendManager final : public Engine::Component {};

/// On a widget that shows the map: while it is shown, the map is drawn at exactly its shape and pixels.
class MapView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MapView>& type);

    Engine::Ref<Engine::RenderTexture> Texture;  ///< the map camera's target

protected:
    void OnAfterFrame() override;
};

}  // namespace Game::MiniMap2
