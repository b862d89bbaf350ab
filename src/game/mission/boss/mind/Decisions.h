#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/mission/boss/mind/AIGraph.h"

namespace Game::Mission::Boss {

/// The target is active.
class ActiveStateDecision final : public Decision {
public:
    bool Decide(StateController& controller) const override;
};

/// The target is near.
class RangeDecision final : public Decision {
public:
    static void Describe(Engine::TypeBuilder<RangeDecision>& type);

    float range = 0.0f;  ///< metres

    bool Decide(StateController& controller) const override;
};

class HealthLowerThanDecision final : public Decision {
public:
    static void Describe(Engine::TypeBuilder<HealthLowerThanDecision>& type);

    float value = 0.5f;  ///< a share of the full health

    bool Decide(StateController& controller) const override;
};

/// Despite its name: he has been hurt.
class FullHealthDecision final : public Decision {
public:
    bool Decide(StateController& controller) const override;
};

/// Somebody has just hit him.
class OnHitDecision final : public Decision {
public:
    static void Describe(Engine::TypeBuilder<OnHitDecision>& type);

    float timeInterval = 0.2f;  ///< seconds

    bool Decide(StateController& controller) const override;
};

/// He has been in his state for so long.
class TimeOverStateDesition final : public Decision {
public:
    static void Describe(Engine::TypeBuilder<TimeOverStateDesition>& type);

    float time = 0.0f;  ///< seconds

    bool Decide(StateController& controller) const override;
};

/// He sees the hero straight ahead, who becomes his target.
class LookDecision final : public Decision {
public:
    static void Describe(Engine::TypeBuilder<LookDecision>& type);

    Engine::LayerMask LookMask;

    bool Decide(StateController& controller) const override;
};

/// He has searched long enough. Meanwhile he stands and turns to where he was last attacked from.
class ScanDecision final : public Decision {
public:
    bool Decide(StateController& controller) const override;
};

/// There is a hero, wherever he is, who becomes his target.
class SelectPlayerTransformDecision final : public Decision {
public:
    /// Does nothing while the one it has is active.
    void OfferPlayer(Engine::Transform& player);
    bool Decide(StateController& controller) const override;

private:
    Engine::Ref<Engine::Transform> m_PlayerTransform;
};

/// Stands on the hero, and makes him known to that decision.
class PlayerTransformTracker final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayerTransformTracker>& type);

    Engine::Ref<SelectPlayerTransformDecision> m_Decision;

protected:
    void OnEnable() override { m_Decision->OfferPlayer(GetTransform()); }
};

}  // namespace Game::Mission::Boss
