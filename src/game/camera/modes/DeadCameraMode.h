#pragma once

#include "game/camera/CameraMode.h"

namespace Game::Cameras {

/// Circles the fallen hero from above. Its store is a `DeadConfig`.
class DeadCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Dead; }
    void Init() override;
    void PostUpdate() override;
    bool IsShownWithTarget() const override { return true; }
};

}  // namespace Game::Cameras
