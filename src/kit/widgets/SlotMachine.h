#pragma once

#include "game/app/spin/SpinEngine.h"
#include "game/core/utilities/Utilss.h"

namespace Pellum::Framework {

namespace SlotMachineUtilss = Game::Utilss;

/// A wheel that is seen from its rim: the items on its far side are hidden.
class SlotMachineEngine final : public Game::SpinEngine {
public:
    static void Describe(Engine::TypeBuilder<SlotMachineEngine>& type);

    SlotMachineEngine() { divideRatio.assign(divideRatio.size(), 0.0f); }

    Engine::Ref<Engine::Transform> spin;   ///< what is turned; this very object
    Engine::Ref<Engine::Transform> tfMid;  ///< items at a greater z than this are hidden
    Engine::List<Engine::Ref<Engine::Transform>> items;

protected:
    void OnStart() override { HideFarItems(); }
    void TurnTo(float degrees) override;

private:
    void HideFarItems() const;
};

class SlotMachineRewardController;

/// Spins the engine on its object, and reports the sector when the wheel stands.
class SlotMachineController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SlotMachineController>& type);

    Engine::Ref<SlotMachineRewardController> SpinRewardController;

    bool IsFree() const { return engine->isSpinAvailable(); }

    /// Answers the spin's length in seconds; while a spin runs it answers 0 and does nothing.
    float spin(int index);
    void applyReward(int index) const;

protected:
    void OnCreate() override { engine = Find<SlotMachineEngine>(); }

private:
    Engine::Ref<SlotMachineEngine> engine;
};

class SlotMachineRewardController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SlotMachineRewardController>& type);

    Engine::Ref<SlotMachineController> spin;

    /// Does nothing while a spin runs.
    void freeSpin(int index, std::function<void(int sector)> callback);
    void ApplyReward(int index) const;

private:
    std::function<void(int)> onComplete;
};

}  // namespace Pellum::Framework
