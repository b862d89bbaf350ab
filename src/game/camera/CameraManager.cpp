/*
 * Drives the active camera mode through each frame: its fixed step with the physics, its update
 * after the input's, and its late update before the effects. Switching modes records the view as
 * it was last drawn, and later frames blend from there to the new mode's view. Outside a blend the
 * picture is shifted by what the mode asks for, through an anchor object whose real position is
 * left alone. The flag transition decides between the two, and listeners are told when a blend
 * ends.
 */
#include "game/camera/CameraManager.h"

#include "engine/base/Enumeration.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraOrder.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/modes/FollowCameraMode.h"
#include "game/input/InputManager.h"

using namespace Engine;

namespace Game::Cameras {

REGISTER_CLASS(CameraManager);

void CameraManager::Describe(TypeBuilder<CameraManager>& type) {
    type.Priority(Order::Manager);
    type.Field("ViewCamera", &CameraManager::ViewCamera);
    type.Field("ActivateModeOnStart", &CameraManager::ActivateModeOnStart);
    type.Field("CameraTarget", &CameraManager::CameraTarget);
    type.Field("NormalTransitionSpeed", &CameraManager::NormalTransitionSpeed);
    type.Field("NormalTransitionTimeMax", &CameraManager::NormalTransitionTimeMax);
    type.Field("FastTransitionSpeed", &CameraManager::FastTransitionSpeed);
    type.Field("FastTransitionTimeMax", &CameraManager::FastTransitionTimeMax);
    type.Field("GuiSkin", &CameraManager::GuiSkin);
    type.State("FastTranslation", &CameraManager::FastTranslation);
    type.State("currMode", &CameraManager::currMode);
    type.State("transition", &CameraManager::transition);
    // Wrapped in a lambda because SetMode is overloaded; this picks the version that takes a type.
    type.Method("SetMode", [](CameraManager& self, Modes::Type mode, bool fast) { self.SetMode(mode, fast); });
    type.Method("ResetCameraMode", &CameraManager::ResetCameraMode);
    type.Method("SetCameraTarget", &CameraManager::SetCameraTarget);
    type.Method("SetCameraStatus", &CameraManager::SetCameraStatus);
    type.Method("IsInCameraFrustrum", &CameraManager::IsInCameraFrustrum);
    // For scripts that want the view settled straight behind him, also with his back to a wall.
    type.Method("FrameTargetAtOnce",
                [](CameraManager& manager) { manager.FrameTargetAtOnce(std::nullopt, nullptr, false); });
}

Ref<CameraManager> CameraManager::Instance() {
    // Searches the scene when no manager is remembered, so a caller can get one even before
    // OnCreate has run.
    if (!instance) {
        instance = FindInScene<CameraManager>();
    }
    return instance;
}

void CameraManager::OnCreate() {
    if (!CameraTarget) {
        Log::Warning("Empty CameraTarget! Creating dummy one...");
        CameraTarget = SceneObject::Create("DummyTarget").GetTransform();
    }
    instance = this;
    if (!ViewCamera) {
        ViewCamera = Find<Camera>() ? Find<Camera>() : Camera::Main();
    }
    pictureAnchor = SceneObject::Create("PictureAnchor", GetTransform()).GetTransform();
    // The order matters: target, camera and anchor must exist before a mode starts, and
    // registering switches every sibling mode off, so it has to come before SetMode switches the
    // first one on.
    RegisterSiblingModes();
    SetMode(ActivateModeOnStart);
}

void CameraManager::RegisterSiblingModes() {
    // The manager must have a parent, as the modes are found among that object's children. If two
    // share a type, the later one replaces the earlier in the map.
    for (const Ref<Transform>& sibling : GetTransform().Parent()->Children()) {
        if (const Ref<CameraMode> mode = sibling->Find<CameraMode>()) {
            cameraModes[mode->Type()] = mode;
            mode->GetObject().SetActive(false);
        }
    }
}

Ref<CameraMode> CameraManager::GetCameraModeByType(Modes::Type type) const {
    const Ref<CameraMode>* mode = cameraModes.Find(type);
    if (!mode) {
        throw Error("Camera Manager not contains moode for '{}' mode type.", EnumName(type));
    }
    return *mode;
}

Ref<CameraMode> CameraManager::SetMode(Modes::Type type, bool fast) {
    // The lookup comes first, so an unknown type throws while the current mode is still running
    // untouched.
    return SetMode(GetCameraModeByType(type), fast);
}

Ref<CameraMode> CameraManager::SetMode(Ref<CameraMode> mode, bool fast) {
    if (mode == currMode) {
        return mode;
    }
    FastTranslation = fast;
    // The first mode has nothing to leave and so appears without a blend. This must happen before
    // currMode changes, since LeaveCurrentMode works on the old mode.
    if (currMode) {
        LeaveCurrentMode();
    }
    currMode = mode;
    if (mode) {
        // The mode gets its target before Init, and its object is active before OnActivate and
        // Reset are called.
        mode->SetCameraTarget(CameraTarget);
        mode->Init();
        mode->GetObject().SetActive(true);
        mode->OnActivate();
        mode->Reset();
    }
    return mode;
}

void CameraManager::LeaveCurrentMode() {
    currMode->OnDeactivate();
    currMode->GetObject().SetActive(false);
    oldModeTransform = CameraTransform::Of(*ViewCamera);
    // Adds the shift with which the picture was last drawn, so that the blend starts from what the
    // player saw. An anchor at height 2.0 that was drawn at 2.1 adds 0.1.
    oldModeTransform.pos += pictureAnchor->DrawPose().Position - pictureAnchor->Position();
    // Set before the shift is cleared, because ShiftPicture reads it and then makes the camera
    // follow the anchor, not the target, for the whole blend.
    transition = true;
    ShiftPicture({});
}

void CameraManager::ResetCameraMode() {
    SetMode(ActivateModeOnStart);
}

void CameraManager::SetCameraTarget(Ref<Transform> target) {
    // Kept here as well as passed on, because SetMode hands it to each mode that is activated
    // later.
    CameraTarget = target;
    if (currMode) {
        currMode->SetCameraTarget(target);
    }
}

void CameraManager::SetDefaultConfiguration(Modes::Type type, const std::string& configuration) {
    GetCameraModeByType(type)->DefaultConfiguration = configuration;
}

void CameraManager::SetCameraStatus(bool isShown) {
    ViewCamera->GetObject().SetActive(isShown);
}

bool CameraManager::IsInCameraFrustrum(Vector3 point) const {
    // The point becomes the centre of a small box that reaches 0.05 to each side, half of
    // PointBounds.
    return ViewCamera->Sees({point, PointBounds / 2.0f});
}

void CameraManager::OnPhysicsStep() {
    if (currMode) {
        currMode->FixedStepUpdate();
    }
}

void CameraManager::OnFrame() {
    if (currMode) {
        // The input is brought up to date first, so that the mode works with this frame's values.
        // Without a mode it is not updated from here.
        Inputs::InputManager::Instance()->GameUpdate();
        currMode->GameUpdate();
    }
}

void CameraManager::OnAfterFrame() {
    if (!currMode) {
        return;
    }
    // In a pause neither the mode nor the blend has anywhere to go.
    if (Time::Delta() > 0.0f) {
        currMode->PostUpdate();
        if (transition) {
            Blend();
        } else {
            ShiftPicture(currMode->ShownShift());
        }
    }
    // Outside the check for a pause, so the effects go on while the game stands still. They come
    // last and so act on the finished view.
    if (const Ref<EffectManager> effects = EffectManager::Instance()) {
        effects->PostUpdate();
    }
}

void CameraManager::FrameTargetAtOnce(std::optional<Vector3> goal, Ref<Transform> company, bool isRoomNeeded) {
    // The cast gives null for any other kind of mode and also when there is none. The call then
    // does nothing, and a running blend continues.
    auto* const follow = dynamic_cast<FollowCameraMode*>(currMode.Get());
    if (!follow || !follow->Target) {
        return;
    }
    follow->SettleBehindTarget(goal, company, isRoomNeeded);
    EndBlendOnSettled(*follow);
}

void CameraManager::PutBehindTargetAtOnce() {
    auto* const follow = dynamic_cast<FollowCameraMode*>(currMode.Get());
    if (!follow || !follow->Target) {
        return;
    }
    constexpr bool IsRoomNeeded = true;
    constexpr bool IsCompanySought = false;
    // Unlike FrameTargetAtOnce with its defaults, this passes no goal and seeks no company, so
    // bystanders do not turn the view.
    follow->SettleBehindTarget(std::nullopt, nullptr, IsRoomNeeded, IsCompanySought);
    EndBlendOnSettled(*follow);
}

void CameraManager::EndBlendOnSettled(const CameraMode& settled) {
    if (transition) {
        // Cleared before the listeners are called, so a blend that one of them starts is not
        // cancelled, and before ShiftPicture, which reads it. Listeners hear nothing if no blend
        // was running.
        transition = false;
        finishedCallbak.Emit();
    }
    ShiftPicture(settled.ShownShift());
}

void CameraManager::Blend() {
    // A blend moves in frames, so it heads for where the mode's picture would be, and is not shifted itself.
    ViewCamera->GetTransform().Move(currMode->ShownShift());
    // Interpolate returns whether the blend is still going. By default a normal blend lasts at
    // most 1 second and a fast one at most 0.5.
    transition = oldModeTransform.Interpolate(*ViewCamera, TransitionSpeed(), TransitionTimeMax());
    if (!transition) {
        finishedCallbak.Emit();
    }
}

void CameraManager::ShiftPicture(Vector3 shift) {
    // Each shift starts from the anchor's real pose and changes only the shown one, so shifts do
    // not add up: 0.1 in two successive frames is still 0.1. A current mode is required, as it is
    // asked what the camera should follow.
    Pose shown = pictureAnchor->WorldPose();
    shown.Position += shift;
    pictureAnchor->SetShownPose(shown);
    ViewCamera->Followed = currMode->IsShownWithTarget() && !transition ? currMode->Target : pictureAnchor;
}

}  // namespace Game::Cameras
