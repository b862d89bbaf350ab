#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Game::Character {

class CharacterStatDisplay;

/// A bounded value that regenerates, such as health or stamina. Those who share one hold a `std::shared_ptr`.
class CharacterStat {
public:
    static void Describe(Engine::TypeBuilder<CharacterStat>& type);

    static constexpr float SlowUpdatePeriod = 1.0f;  ///< seconds between refreshes of the display while regenerating

    std::string Name;
    float Max = 100.0f;
    float Current = 0.0f;
    float RegenPerSecond = 0.0f;                    ///< read at the first step at which it is not 0, and never again
    Engine::Ref<CharacterStatDisplay> StatDisplay;  ///< may be none

    /// Fills it up.
    void Setup() { Setup(Max, Max); }

    /// A `max` that is not positive keeps the present one.
    void Setup(float current, float max);

    /// Adds the amount, and lets the display blink.
    void Change(float amount);

    /// Adds the amount quietly.
    void SetAmount(float amount) { Set(Current + amount); }
    void Set(float value);

    /// What one physics step regenerates.
    float RegenModifier();

    /// The owner calls this at every physics step.
    void DoFixedUpdate();

private:
    /// A timer whose work refers to its stat, and which a copy of the stat must therefore make anew.
    struct DisplayTimer {
        DisplayTimer() = default;
        DisplayTimer(const DisplayTimer&) {}
        DisplayTimer& operator=(const DisplayTimer&) { return *this; }

        SlowUpdateProc Proc;
    };

    void ShowCurrent() const;

    float regenStore = 0.0f;
    DisplayTimer slowUpdateProc;
};

}  // namespace Game::Character
