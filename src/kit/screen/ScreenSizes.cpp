/*
 * Derives its lists from the one portrait table, so a size added there reaches them all, unless it
 * is added at the end, which `ScreenSizeBase` leaves out.
 */
#include "kit/screen/ScreenSizes.h"

using namespace Engine;

namespace Pellum::Framework {

List<Vector3> SupportScreenSize::GetScreenSize() {
    List<Vector3> sizes;
    for (const Vector2 size : PortraitScreenSizes) {
        sizes.push_back({size.y, size.x, 0.0f});
    }
    return sizes;
}

List<Vector2> ScreenSizeBase::GetScreenSizeVertical() {
    // The last row repeats an earlier 800 x 1280, so no size is lost.
    return {PortraitScreenSizes.begin(), PortraitScreenSizes.end() - 1};
}

List<Vector2> ScreenSizeBase::GetScreenSizeHorizontal() {
    List<Vector2> sizes = GetScreenSizeVertical();
    for (Vector2& size : sizes) {
        std::swap(size.x, size.y);
    }
    return sizes;
}

}  // namespace Pellum::Framework
