#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Pellum::Framework {

struct CameraHelper {
    /// Whoever leads tells all followers where he is.
    static inline Engine::Signal<Engine::Vector3> OnFollow;
};

/// Hears of the leader's point while it is enabled.
class PointFollower : public Engine::Component {
protected:
    void OnEnable() override { CameraHelper::OnFollow.Connect(this, &PointFollower::Follow); }
    void OnDisable() override { CameraHelper::OnFollow.DisconnectAll(this); }
    virtual void Follow(Engine::Vector3 point) = 0;
};

class CameraFollower final : public PointFollower {
protected:
    void Follow(Engine::Vector3 point) override;
};

/// Glides along x, and stays a little behind.
class CameraFollower_X final : public PointFollower {
public:
    static void Describe(Engine::TypeBuilder<CameraFollower_X>& type);

    float duration = 0.5f;  ///< seconds
    float offetX = 1.0f;    ///< metres

protected:
    void Follow(Engine::Vector3 point) override;

private:
    Engine::Tween tween;
};

class CameraFollower_Z final : public PointFollower {
protected:
    void Follow(Engine::Vector3 point) override;
};

}  // namespace Pellum::Framework
