#pragma once

#include "engine/scene/Component.h"
#include "game/combat/EffectTimer.h"

namespace Game::Effects {
class BaseFX;
}

namespace Game::Weapons {

struct ComboInfo;

/// An advantage that lasts for a while, and grows by a stack each time that it is started.
class BaseBuff : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BaseBuff>& type);

    bool DebugLog = false;
    int MaxStacks = 1;
    float EffectDuration = 5.0f;       ///< seconds; 0 goes on until it is stopped
    bool StackableDuration = false;    ///< another start adds time instead of beginning it anew
    Engine::Ref<Effects::BaseFX> VFX;  ///< optional

    bool IsActive() const { return timer.IsRunning(); }
    virtual void StartEffect();
    virtual void StopEffect();

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

    /// `currStacks` has just grown.
    virtual void AddStackEffect() {}

    /// Takes back all that the stacks gave; also called when they gave nothing.
    virtual void ClearStacksEffects() {}

    int currStacks = 0;

private:
    EffectTimer timer;
};

/// A buff that a `SpecialWeaponComboController` starts.
class BaseComboEffect : public BaseBuff {
public:
    static void Describe(Engine::TypeBuilder<BaseComboEffect>& type);

    bool MultAsStackCount = false;  ///< it starts from as many stacks as the combo has kills
    bool IsFinisher = false;        ///< it ends its controller's other effects, and blocks them while it lasts

    using BaseBuff::StartEffect;
    using BaseBuff::StopEffect;
    virtual void StartEffect(const ComboInfo& combo);
    virtual void StopEffect(const ComboInfo& /*combo*/) { StopEffect(); }
};

}  // namespace Game::Weapons
