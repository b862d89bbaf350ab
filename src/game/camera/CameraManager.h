#pragma once

#include <optional>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/camera/CameraMode.h"
#include "game/camera/CameraTransform.h"

namespace Game::Cameras {

/// The hub of the game camera. It drives one mode at a time, blends from one to the next, and lets the effects have
/// the last word. The modes are those on its sibling objects.
///
///     CameraManager::Instance()->SetMode(Modes::Type::Fly);
///     CameraManager::Instance()->GetCurrentCameraMode()->SetCameraConfigMode("Aim");
class CameraManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraManager>& type);

    /// None in a scene without one.
    static Engine::Ref<CameraManager> Instance();

    static constexpr Engine::Vector3 PointBounds{0.1f, 0.1f, 0.1f};  ///< the size that a point is taken to have

    Engine::Ref<Engine::Camera> ViewCamera;       ///< unless set, the one on this object, else the main camera
    Engine::Ref<CameraMode> ActivateModeOnStart;  ///< also where `ResetCameraMode` returns to
    Engine::Ref<Engine::Transform> CameraTarget;  ///< what the modes follow
    float NormalTransitionSpeed = 0.5f;           ///< seconds of smoothing at the start of a blend
    float NormalTransitionTimeMax = 1.0f;         ///< seconds that a blend lasts at most
    float FastTransitionSpeed = 0.2f;             ///< the same pair for a fast blend
    float FastTransitionTimeMax = 0.5f;
    bool FastTranslation = false;  ///< whether the last switch asked for the fast blend
    std::string GuiSkin;  ///< the theme style of the debug windows, loaded from the scene; the windows do not take it

    /// Nothing happens for the current mode. A type that the rig lacks throws; no mode leaves the camera undriven.
    Engine::Ref<CameraMode> SetMode(Modes::Type type, bool fast = false);
    Engine::Ref<CameraMode> SetMode(Engine::Ref<CameraMode> mode, bool fast = false);
    void ResetCameraMode();
    Engine::Ref<CameraMode> GetCurrentCameraMode() const { return currMode; }
    Engine::Ref<CameraMode> GetCameraModeByType(Modes::Type type) const;

    void SetCameraTarget(Engine::Ref<Engine::Transform> target);
    /// Names the configuration that the mode selects whenever it is activated.
    void SetDefaultConfiguration(Modes::Type type, const std::string& configuration);
    /// Shows or hides the camera's object.
    void SetCameraStatus(bool isShown);
    bool IsInCameraFrustrum(Engine::Vector3 point) const;
    /// Nothing is left to do: the manager sets itself up when it is created.
    void Initialize() {}
    /// Ends any blend and lets a following mode settle behind its target at once: for a game about to stop, whose
    /// camera would otherwise stay wherever this frame left it. The view frames the target with the company given, or
    /// else with whoever stands closest by; with nobody to look at but a goal given, it looks past him towards it.
    /// Unless `isRoomNeeded` is false, a wall at his back that would draw the camera in over his head turns it to a
    /// bearing with room to show him.
    void FrameTargetAtOnce(std::optional<Engine::Vector3> goal = std::nullopt,
                           Engine::Ref<Engine::Transform> company = nullptr, bool isRoomNeeded = true);
    /// Ends any blend and puts a following mode behind its target at once, looking the way he faces, whoever stands
    /// by him: for a target set down somewhere new, whose view would otherwise still look the way it did before.
    void PutBehindTargetAtOnce();

    float TransitionSpeed() const { return FastTranslation ? FastTransitionSpeed : NormalTransitionSpeed; }
    float TransitionTimeMax() const { return FastTranslation ? FastTransitionTimeMax : NormalTransitionTimeMax; }

    /// A method of the owner is called whenever a blend ends.
    template <class Owner, class Method>
    void RegisterTransitionCallback(Owner* owner, Method method) {
        finishedCallbak.Connect(owner, method);
    }
    template <class Owner, class Method>
    void UnregisterTransitionCallback(Owner* owner, Method method) {
        finishedCallbak.Disconnect(owner, method);
    }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    void RegisterSiblingModes();
    void LeaveCurrentMode();
    void Blend();
    /// A following mode has just settled: whatever blend was under way has nothing left to do.
    void EndBlendOnSettled(const CameraMode& settled);
    void ShiftPicture(Engine::Vector3 shift);

    static inline Engine::Ref<CameraManager> instance;
    Engine::OrderedMap<Modes::Type, Engine::Ref<CameraMode>> cameraModes;
    Engine::Ref<CameraMode> currMode;
    bool transition = false;
    CameraTransform oldModeTransform;
    Engine::Signal<> finishedCallbak;
    Engine::Ref<Engine::Transform> pictureAnchor;  ///< what the picture is shifted with between physics steps
};

}  // namespace Game::Cameras
