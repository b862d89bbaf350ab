/*
 * Adapts cameras to the shape of the screen. At its creation `CameraActor` hands its camera to two
 * companions: one only notes the field of view, which changes later when `UpdateCameraField` is
 * called, while the other places its object at once. `CameraScaler` works apart from them, from
 * its own table of sizes.
 */
#include "kit/screen/CameraRig.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "kit/screen/ScreenSizes.h"

using namespace Engine;

namespace Pellum::Framework {

REGISTER_CLASS(CameraResulation);

void CameraResulation::Describe(TypeBuilder<CameraResulation>& type) {
    type.Field("minFieldOfView", &CameraResulation::minFieldOfView);
    type.Method("UpdateCameraField", &CameraResulation::UpdateCameraField);
}

// Only the first call takes the baseline. A later one would otherwise read a field of view that
// has already been widened, and the widening would add up.
void CameraResulation::Init(Ref<Camera> newCamera) {
    camera = newCamera;
    if (!std::exchange(isGetFieldOfView, true)) {
        fieldOfView = camera->FieldOfView;
    }
}

// Needs `Init` first. With a baseline of 60, a 1080 x 2160 screen gives 60 * 0.5625 / 0.5 = 67.5,
// and a 768 x 1024 one gives 45, unless the minimum is higher.
void CameraResulation::UpdateCameraField() {
    constexpr float DesignedAspect = 1080.0f / 1920.0f;
    camera->FieldOfView = std::max(minFieldOfView, fieldOfView * DesignedAspect / Screen::Aspect());
}

REGISTER_CLASS(CameraObjectFollowerBottom);

void CameraObjectFollowerBottom::Describe(TypeBuilder<CameraObjectFollowerBottom>& type) {
    type.Field("camera", &CameraObjectFollowerBottom::camera);
    type.Field("positionZ", &CameraObjectFollowerBottom::positionZ);
    type.Field("gameObject", &CameraObjectFollowerBottom::gameObject);
    type.Method("OnExcute", &CameraObjectFollowerBottom::OnExcute);
}

void CameraObjectFollowerBottom::Init(Ref<Camera> newCamera) {
    camera = newCamera;
    OnExcute();
}

// Works the place out once per call, so after the camera moves or the screen changes it has to be
// called again.
void CameraObjectFollowerBottom::OnExcute() {
    const Camera& main = *Camera::Main();
    const int middle = main.PixelWidth() / 2;
    gameObject->GetTransform().SetPosition(main.ScreenToWorldPoint({static_cast<float>(middle), 0.0f, positionZ}));
}

REGISTER_CLASS(CameraActor);

void CameraActor::Describe(TypeBuilder<CameraActor>& type) {
    type.Field("camera", &CameraActor::camera);
}

void CameraActor::OnCreate() {
    cameraResulation = Find<CameraResulation>();
    cameraObjectFollower = Find<CameraObjectFollowerBottom>();
    cameraResulation->Init(camera);
    cameraObjectFollower->Init(camera);
}

// Looks on the object before adding, so a second call makes no duplicate.
template <class Companion>
void CameraActor::AddMissing(Ref<Companion>& companion) {
    companion = Find<Companion>();
    if (!companion) {
        companion = &GetObject().Add<Companion>();
    }
}

// The template's body is visible only here, while the header's inline methods call it from other
// sources. Each companion type needs its line, or linking fails.
template void CameraActor::AddMissing(Ref<CameraResulation>&);
template void CameraActor::AddMissing(Ref<CameraObjectFollowerBottom>&);

// Searches the object instead of using the member, so it also works before `OnCreate` has filled
// that.
void CameraActor::RemoveCameraResulation() {
    if (const Ref<CameraResulation> present = Find<CameraResulation>()) {
        Destroy(present);
    }
}

void CameraActor::RemoveObjectFollowerBottom() {
    if (const Ref<CameraObjectFollowerBottom> present = Find<CameraObjectFollowerBottom>()) {
        Destroy(present);
    }
}

REGISTER_CLASS(CameraScaler);

// Each row starts with the default orthographic size of 25. The table lists 600 x 1024 and 800 x
// 1280 twice, and the search below stops at the first match, so edits belong in the earlier row.
CameraScaler::CameraScaler() {
    for (const Vector2 size : PortraitScreenSizes) {
        camScalers.push_back({size});
    }
}

// The size must match exactly; for an unlisted one, such as 1080 x 2340, the camera keeps what it
// has.
void CameraScaler::UpdateOrthographicSize() {
    Camera& main = *Camera::Main();
    const auto row = std::ranges::find(camScalers, main.PixelRect().Size(), &CamScaler::ScreenSizes);
    if (row != camScalers.end()) {
        main.OrthographicSize = row->orthographicSize;
    }
}

}  // namespace Pellum::Framework
