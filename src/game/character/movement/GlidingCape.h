#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Cape;
}

namespace Game::Character {

class AnimationController;

/// Lays the hero's cape along his back while he glides. The air that meets a body sinking belly down would stand the
/// cloth up off his shoulders, and seen from behind he would read as a figure falling; along his back, fluttering,
/// it reads as a caped hero sailing on.
class GlidingCape final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GlidingCape>& type);

    float GlidingLift = 12.0f;  ///< degrees, at most, that the cape rises from the back in a glide

protected:
    void OnFrame() override;

private:
    Engine::Ref<Engine::Cape> cloth;  ///< found again when the shop has dressed another model
    Engine::Ref<AnimationController> glider;
    float usualLift = 0.0f;
};

}  // namespace Game::Character
