/*
 * Turns objects to the main camera by handing its rotation to Face, which each derived class
 * answers in its own way. Enabling, starting and the frame updates all go through LookAtCamera,
 * and AcceptUpdate thins out the frame updates alone. Turning by the camera's rotation and not its
 * position keeps billboards parallel to the picture wherever they stand in it.
 */
#include "game/ui/effects/Billboards.h"

#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {

void Billboard::Describe(TypeBuilder<Billboard>& type) {
    type.Field("activeOnEnable", &Billboard::activeOnEnable);
    type.Field("activeOnStart", &Billboard::activeOnStart);
    type.Field("isUpdate", &Billboard::isUpdate);
    type.Field("maxTimesForUpdate", &Billboard::maxTimesForUpdate);
    type.Method("LookAtCamera", &Billboard::LookAtCamera);
}

void Billboard::OnEnable() {
    if (activeOnEnable) {
        LookAtCamera();
    }
}

void Billboard::OnStart() {
    if (activeOnStart) {
        LookAtCamera();
    }
}

void Billboard::OnAfterFrame() {
    if (isUpdate && AcceptUpdate()) {
        LookAtCamera();
    }
}

bool Billboard::AcceptUpdate() {
    const bool isDue = countTimesForUpdate <= 0;
    // With maxTimesForUpdate at 10, a turn sets the count to 10, the next ten frames bring it down
    // to 0, and the eleventh turns again. At 0 it turns in each frame.
    countTimesForUpdate = isDue ? maxTimesForUpdate : countTimesForUpdate - 1;
    return isDue;
}

void Billboard::LookAtCamera() {
    if (const Ref<Camera> camera = Camera::Main()) {
        Face(camera->GetTransform().Rotation());
    }
}

REGISTER_CLASS(LookAtCamera3D);

void LookAtCamera3D::Face(Quaternion cameraRotation) {
    Transform& transform = GetTransform();
    transform.SetRotation(Quaternion::LookRotation(cameraRotation * Vector3::Back, cameraRotation * Vector3::Down));
    // The negated absolute value keeps the height flipped however often this runs; a plain change
    // of sign would turn it back at the second call.
    transform.SetLocalScale(transform.LocalScale().WithY(-std::abs(transform.LocalScale().y)));
}

void LookAtCamera3DPlus::Describe(TypeBuilder<LookAtCamera3DPlus>& type) {
    type.Inherits<Billboard>();
    type.Method("ResetCamera", &LookAtCamera3DPlus::ResetCamera);
    type.Method("OnReset", &LookAtCamera3DPlus::OnReset);
}
REGISTER_CLASS(LookAtCamera3DPlus);

void LookAtCamera3DPlus::Face(Quaternion cameraRotation) {
    GetTransform().SetRotation(cameraRotation);
}

void LookAtCamera3DPlus::ResetCamera() {
    // While isUpdate is set, this lasts only until the next turn that falls due.
    GetTransform().SetLocalRotation({});
}

}  // namespace Game
