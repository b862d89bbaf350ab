#pragma once

#include "game/mission/boss/mind/AIGraph.h"

namespace Game::Mission::Boss {

// An action does nothing while the target or the way point that it needs is missing.

class ChaseAction final : public Action {
public:
    void Act(StateController& controller) const override;
};

class WalkToPoint final : public Action {
public:
    static void Describe(Engine::TypeBuilder<WalkToPoint>& type);

    int indexLevelPoint = 0;

    void Act(StateController& controller) const override;
};

/// Walks round and round the way points.
class PatrolAction final : public Action {
public:
    void Act(StateController& controller) const override;
};

class AttackAction final : public Action {
public:
    static void Describe(Engine::TypeBuilder<AttackAction>& type);

    int indexWeapon = 0;
    bool stopMove = false;
    bool rotateToTarget = false;

    void Act(StateController& controller) const override;
};

/// Stands and faces the target.
class RotateToChaserAction final : public Action {
public:
    static void Describe(Engine::TypeBuilder<RotateToChaserAction>& type);

    float turnSpeed = 120.0f;  ///< radians a second

    void Act(StateController& controller) const override;
};

}  // namespace Game::Mission::Boss
