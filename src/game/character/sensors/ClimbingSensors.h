#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Game::Character {

/// Two probes, at head and at foot, that feel for a wall in front of the hero.
class ClimbingSensors final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ClimbingSensors>& type);

    struct Reading {
        bool HasWall = false;
        bool ShouldClimbToTop = false;  ///< his head is above the wall's edge
    };

    float RaycastLength = 1.0f;  ///< metres
    bool DrawDebug = false;
    Engine::Ref<Engine::Transform> TopPoint;  ///< a direct child of the hero
    Engine::Ref<Engine::Transform> BottomPoint;
    Engine::Ref<Engine::Transform> playerTransform;  ///< the probes point along its forward
    Engine::LayerMask HookLayerMask;
    int maxNoWallTick = 10;    ///< checks for which a lost wall still counts
    float disableTime = 1.0f;  ///< seconds of blindness after a leap off a wall

    Reading CheckWall();
    void DisableSensorsForJumpOffTheWall();
    void EnableSensors() { disabled = false; }

private:
    bool Feels(const Engine::Transform& origin) const;

    bool prevHasWall = false;
    int timer = 0;
    bool disabled = false;
    float lastCheckTime = 0.0f;
};

}  // namespace Game::Character
