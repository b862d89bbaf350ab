#include "game/ui/cutscenes/CustscenCameraControl.h"

#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/character/player/Player.h"
#include "game/core/pools/PoolManager.h"
#include "game/ui/cutscenes/CutsceneManager.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Cameras {

REGISTER_CLASS(CustscenCameraControl);

void CustscenCameraControl::Describe(TypeBuilder<CustscenCameraControl>& type) {
    type.Inherits<Cutscene>();
    type.Field("CameraMode", &CustscenCameraControl::CameraMode);
    type.Field("CameraPosition", &CustscenCameraControl::CameraPosition);
}

void CustscenCameraControl::StartScene() {
    Cutscene::StartScene();
    CameraManager& manager = *CameraManager::Instance();
    cameraTransform = manager.ViewCamera->GetTransform();
    // In place first, so that the mode takes its bearings from where the shot is.
    HoldCamera();
    Target = Character::PlayerInteractionsManager::Instance()->Player()->GetTransform();
    manager.SetCameraTarget(Target);
    cameraMode = PoolManager::Instance()->GetFromPool(CameraMode);
    // The pool may give back the copy that the shot before has only just returned, and that is still current.
    if (manager.GetCurrentCameraMode() == cameraMode) {
        manager.SetMode(Ref<Cameras::CameraMode>());
    }
    manager.SetMode(cameraMode);
    isChangeMode = !IsFollowedByShot();
}

bool CustscenCameraControl::IsFollowedByShot() const {
    const int next = mainManager->CurrentIndex() + 1;
    return mainManager->Scenes.HasIndex(next) &&
           std::ranges::any_of(mainManager->Scenes[next].Scenes,
                               [](const Ref<Cutscene>& step) { return step.Is<CustscenCameraControl>(); });
}

void CustscenCameraControl::OnAfterFrame() {
    if (IsPlaying) {
        HoldCamera();
    }
}

void CustscenCameraControl::HoldCamera() {
    if (cameraTransform) {
        cameraTransform->SetPosition(CameraPosition->Position());
    }
}

void CustscenCameraControl::EndScene(bool isCheck) {
    if (const Ref<Cameras::CameraMode> ended = std::exchange(cameraMode, nullptr)) {
        PoolManager::Instance()->ReturnToPool(ended);
        if (isChangeMode || !mainManager->Inited()) {
            CameraManager::Instance()->ResetCameraMode();
        }
    }
    // Last, because it may start the next frame.
    Cutscene::EndScene(isCheck);
}

}  // namespace Game::Cameras
