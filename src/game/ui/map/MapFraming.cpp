/*
 * Works out the full map's next framing from a drag and a zoom, and keeps no state.
 */
#include "game/ui/map/MapFraming.h"

using namespace Engine;

namespace Game::MiniMap2 {

MapFraming PanAndZoom(const MapFraming& framing, Vector2 pan, float zoom, const MapLimits& limits) {
    const float size = Math::Clamp(framing.Size + zoom, limits.SmallestSize, limits.LargestSize);
    const Vector3 worldCenter = limits.WorldCenter.WithY(0.0f);
    const Vector3 center = framing.Center.WithY(0.0f);
    const Vector3 panned = center - Vector3{pan.x, 0.0f, pan.y} * framing.Size;
    // The closer the zoom, the farther the centre may go: with a largest size of 1000, a view of
    // 400 may lie 600 away.
    if (Vector3::Distance(panned, worldCenter) <= limits.LargestSize - size) {
        return {panned, size};
    }
    // Growing by up to zoom metres shrinks that room by as much, so the centre gives way by the
    // same distance.
    const bool isZoomingOut = zoom > 0.0f && size != limits.LargestSize;
    return {isZoomingOut ? Vector3::MoveTowards(center, worldCenter, zoom) : center, size};
}

}  // namespace Game::MiniMap2
