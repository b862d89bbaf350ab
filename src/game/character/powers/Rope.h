#pragma once

#include "engine/scene/Component.h"
#include "game/character/powers/RopePointsMaker.h"

namespace Engine {
class LineRenderer;
class Material;
}  // namespace Engine

namespace Game::Character {

/// Draws the hero's rope with the `LineRenderer` beside it: a coil that grows to its target and tightens.
class Rope final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Rope>& type);

    enum class State { disabled, increasing, straightening, decreasing, dragDecreasing };

    Engine::Ref<Engine::Transform> HookPlaceholder;  ///< in the hand
    float dragDecreasingTime = 0.1f;                 ///< seconds in which it is pulled back

    // The line grows for `incTime` seconds and tightens for `strTime`. A fixed target within a metre draws nothing.
    void ShootTarget(Engine::Vector3 point, float incTime, float strTime);
    void ShootMovingTarget(Engine::Transform& followed, Engine::Vector3 worldOffset, float incTime, float strTime);
    void ShootFail(Engine::Vector3 direction, float maxDistance, float incTime, float strTime);

    /// Pulls it back.
    void Decrease();
    void Disable();
    bool RopeEnabled() const { return state != State::disabled; }
    Engine::Vector3 Target() const;

    /// Shows that share of its length.
    void SetRopeExpandProgress(float progress);

protected:
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    void Throw(float incTime, float strTime);
    void FollowHand();
    void Straighten(float progress);
    void StretchToTarget();
    float Progress(float delay, float duration) const;

    Engine::Ref<Engine::Material> mat;  ///< shared: the growth goes to this renderer's overrides instead
    Engine::Ref<Engine::LineRenderer> lr;
    RopePointsMaker maker;
    State state = State::disabled;
    float increasingTime = 0.5f;
    float straighteningTime = 0.5f;
    float StartDelay = 0.0f;  ///< a template's setting; the launch waits `flyStartDelay`
    float startTime = 0.0f;
    float t = 0.0f;  ///< how far the stage under way has gone, from 0 to 1
    bool failShoot = false;
    Engine::Vector3 staticTarget;  ///< also the last place of a moving target that has gone
    Engine::Ref<Engine::Transform> movingTarget;
    Engine::Vector3 offset;
};

}  // namespace Game::Character
