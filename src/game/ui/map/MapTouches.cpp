#include "game/ui/map/MapTouches.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Widget.h"
#include "game/ui/map/MiniMap.h"

using namespace Engine;

namespace Game::MiniMap2 {

void ZoomPinch::Describe(TypeBuilder<ZoomPinch>& type) {
    type.Field("AxisName", &ZoomPinch::AxisName);
    type.State("touching", &ZoomPinch::touching);
    type.State("deltaMagnitudeDiff", &ZoomPinch::deltaMagnitudeDiff);
}
REGISTER_CLASS(ZoomPinch);

void ZoomPinch::OnFrame() {
    deltaMagnitudeDiff = 0.0f;
    const List<Touch>& fingers = Input::Touches();
    if (touching && fingers.Count() == 2) {
        const Vector2 apart = fingers[0].Position - fingers[1].Position;
        const Vector2 apartBefore = apart - (fingers[0].Delta - fingers[1].Delta);
        deltaMagnitudeDiff = apartBefore.Length() - apart.Length();
    }
    zoomAxis.Set(deltaMagnitudeDiff);
}

void TouchPadForUserMark::Describe(TypeBuilder<TouchPadForUserMark>& type) {
    type.Field("MainRect", &TouchPadForUserMark::MainRect);
    type.Field("miniMap", &TouchPadForUserMark::miniMap);
    type.State("isDrag", &TouchPadForUserMark::isDrag);
}
REGISTER_CLASS(TouchPadForUserMark);

void TouchPadForUserMark::OnPointerUp(const Pointer& pointer) {
    const bool wasDragged = std::exchange(isDrag, false);

    // A map that closes under a finger lets go of it, which is no tap.
    if (!miniMap->IsFullScreen || !IsRunning()) {
        return;
    }
    const Vector3 offset = MapOffsetAt(MainRect->WorldArea(), *miniMap->MiniMapCamera, pointer.Position);
    if (!wasDragged) {
        miniMap->SetWaypointAt(offset);
    }
    miniMap->MarkOnClick(offset);
}

Vector2 TouchPadForUserMark::PixelOf(Vector3 point) const {
    return MapPixelOf(MainRect->WorldArea(), *miniMap->MiniMapCamera, point);
}

namespace {

float MetresAPixel(const Rect& picture, const Camera& mapCamera) {
    return 2.0f * mapCamera.OrthographicSize / picture.height;
}

}  // namespace

Vector3 MapOffsetAt(const Rect& picture, const Camera& mapCamera, Vector2 pixel) {
    const Vector2 offset = (pixel - picture.Center()) * MetresAPixel(picture, mapCamera);
    return {offset.x, 0.0f, offset.y};
}

Vector2 MapPixelOf(const Rect& picture, const Camera& mapCamera, Vector3 point) {
    const Vector3 offset = point - mapCamera.GetTransform().Position();
    return picture.Center() + offset.XZ() / MetresAPixel(picture, mapCamera);
}

}  // namespace Game::MiniMap2
