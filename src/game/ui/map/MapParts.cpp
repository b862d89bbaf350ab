/*
 * Holds small components for the map's panels: an outline for laying out a world, a bare marker
 * for the legend, and a view that fits the map's texture to its widget.
 */
#include "game/ui/map/MapParts.h"

#include "engine/render/DebugDraw.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Widget.h"

using namespace Engine;

namespace Game::MiniMap2 {

void WorldSpaceForMiniMap::Describe(TypeBuilder<WorldSpaceForMiniMap>& type) {
    type.Field("GizmoColor", &WorldSpaceForMiniMap::GizmoColor);
    type.Method("DrawOutline", &WorldSpaceForMiniMap::DrawOutline);
}
REGISTER_CLASS(WorldSpaceForMiniMap);

void WorldSpaceForMiniMap::DrawOutline() const {
    constexpr float Thickness = 2.0f;
    const Vector2 size = Find<Widget>()->Size();
    // The box takes half sizes: a panel of 400 by 300 gives 200, 150 and 1.
    DebugDraw::Box({{}, Vector3{size.x, size.y, Thickness} / 2.0f}, GetTransform().WorldPose(), GizmoColor);
}

REGISTER_CLASS(MapLegendManager);

void MapView::Describe(TypeBuilder<MapView>& type) {
    type.Field("Texture", &MapView::Texture);
}
REGISTER_CLASS(MapView);

void MapView::OnAfterFrame() {
    // Set anew each frame, so the texture follows a widget that changes its size while shown.
    Texture->Size = Widget::Of(GetObject()).WorldArea().Size();
}

}  // namespace Game::MiniMap2
