#pragma once

#include "game/input/InputFilter.h"
#include "kit/camera/ZoomingCameraMode.h"

namespace Game::Cameras {

/// Follows a character from above. Its store is an `RPGConfig`.
class RPGCameraMode final : public OverheadCameraMode {
public:
    static void Describe(Engine::TypeBuilder<RPGCameraMode>& type);

    bool dbgRing = false;  ///< shows the dead zone

    Modes::Type Type() const override { return Modes::Type::RPG; }
    void Init() override;
    void OnActivate() override;
    void Reset() override;
    void PostUpdate() override;
    void FixedStepUpdate() override;

private:
    void JumpToTarget();
    void FollowBeyond(Engine::Vector2 deadZone);
    void SpringTowards(Engine::Vector3 point);
    void OnTransitStartMode() { transitDistance = targetDistance; }
    void OnTransitMode(const std::string& mode, float progress);

    Engine::Vector3 targetPos;  ///< the smoothed point that it follows
    Inputs::PositionFilter targetFilter;
    Engine::Vector3 springVelocity;
    Engine::Ref<Engine::SceneObject> debugRing;
    float transitDistance = 0.0f;  ///< when the store's blend began
};

}  // namespace Game::Cameras
