/*
 * Binds the private values of a mark's look to the names that reflection knows them by, each name
 * spelled like its member.
 */
#include "game/ui/map/MarkMiniMapConfig.h"

#include "engine/reflection/Describe.h"
#include "engine/render/Sprite.h"

using namespace Engine;

namespace Game::MiniMap2 {

// The class has no setters, so a value that is not listed here can only keep the default that the
// header gives it.
void MarkMiniMapConfig::Describe(TypeBuilder<MarkMiniMapConfig>& type) {
    type.Field("icon", &MarkMiniMapConfig::icon);
    type.Field("arrowIcon", &MarkMiniMapConfig::arrowIcon);
    type.Field("rotateArrow", &MarkMiniMapConfig::rotateArrow);
    type.Field("fullMapArrow", &MarkMiniMapConfig::fullMapArrow);
    type.Field("notFullMapVisibleRange", &MarkMiniMapConfig::notFullMapVisibleRange);
    type.Field("iconColor", &MarkMiniMapConfig::iconColor);
    type.Field("iconScale", &MarkMiniMapConfig::iconScale);
    type.Field("arrowScale", &MarkMiniMapConfig::arrowScale);
    type.Field("sortLayer", &MarkMiniMapConfig::sortLayer);
    type.Field("highLight", &MarkMiniMapConfig::highLight);
    type.Field("highLightScale", &MarkMiniMapConfig::highLightScale);
    type.Field("scaleCounterReduction", &MarkMiniMapConfig::scaleCounterReduction);
}
REGISTER_CLASS(MarkMiniMapConfig);

}  // namespace Game::MiniMap2
