#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/popups/RewardInfo.h"

namespace Engine {
class Label;
class Picture;
}  // namespace Engine

// Small views for wheels of other designs. The game's own wheel uses none of them.
namespace Game {

/// The label of one sector.
class ItemSpin final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ItemSpin>& type);

    Engine::Ref<Engine::Label> txtAmount;
    Engine::Ref<Engine::Picture> imgIcon;
    Engine::Ref<Engine::SceneObject> objSelect;
    int id = 0;
    int index = 0;
    RewardInfo rewardInfo;

    void Init(int newId, RewardInfo reward);
    void ShowHighlight(bool isShown);
};

/// Counts down to the next free spin, in game seconds, and then reads "spin".
class TimeCoolDownFreeSpin final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TimeCoolDownFreeSpin>& type);

    Engine::Ref<Engine::Label> txtTime;

    void Run(int seconds);
    int GetCurrentTime() const { return curTime; }
    void StopTime();

    /// "2 day", "01h05m" or "04m09s".
    static std::string FormatTimerChar(int seconds);

protected:
    void OnDisable() override { check.Stop(); }

private:
    Engine::Routine CountDown();

    int curTime = 0;
    Engine::RoutineHandle check;
};

/// Shows how many of a power-up the player has. Nothing counts them, so for each kind that is 0.
class SpinItemViewController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SpinItemViewController>& type);

    std::string type;  ///< "health", "superdamage", "shield" or "freeze", in any case
    Engine::Ref<Engine::Label> label;

protected:
    void OnEnable() override;
};

// These only mark objects of a wheel's layout.
class SpinRewardController final : public Engine::Component {};
class CoolDownTimeSpin final : public Engine::Component {};
class CDSpin final : public Engine::Component {};

/// The real time since the last spin.
struct SpinRewardPref {
    static inline float spinWaitTime = 0.0f;
    static inline float rootTimePoint = 0.0f;
    static inline bool disablePopup = false;

    static float getSpinTime();
    static void resetSpinTime();
};

}  // namespace Game
