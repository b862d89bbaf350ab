#pragma once

#include <cmath>
#include <memory>

#include "engine/base/List.h"
#include "engine/base/Signal.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Pellum::Framework {

enum class StatsType { HP, DEF, ATK, MANA };
enum class ModifierState { Multiply, Add };

/// An amount added to a stat for a while.
struct Modifier {
    static void Describe(Engine::TypeBuilder<Modifier>& type);

    float value = 0.0f;
    float duration = 0.0f;  ///< seconds left
    ModifierState modifierState = ModifierState::Multiply;

    /// Answers whether it has run out.
    bool UpdateModifier(float elapsed) { return (duration -= elapsed) <= 0.0f; }
};

/// A number with a base and timed modifiers. It reads in whole numbers.
/// Whenever a modifier comes or goes the value becomes base plus modifiers, silently, whatever it was before.
class Stats {
public:
    explicit Stats(float start, Engine::List<Modifier> modifiers = {})
        : value(start), baseValue(start), modifiers(std::move(modifiers)) {}

    Engine::Signal<> onStatsChanged;

    float Value() const { return std::floor(value); }
    void SetValue(float newValue);
    float BaseValue() const { return std::floor(baseValue); }
    void SetBaseValue(float newValue);
    int GetValueMultiply(float factor) const;

    /// With `Multiply` the amount is a percentage of the base as it is now.
    void AddModifier(float amount, float duration, ModifierState state);
    void AddModifier(const Modifier& modifier);
    void UpdateModifier(float elapsed);

private:
    void UpdateValueAfterAddModifier();

    float value;
    float baseValue;
    Engine::List<Modifier> modifiers;
};

/// Throws when there is none.
Stats& Held(const std::shared_ptr<Stats>& stats);

}  // namespace Pellum::Framework
