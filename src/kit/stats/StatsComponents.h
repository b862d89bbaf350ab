/*
 * Declares the owner of an actor's stats and two views of them, for health and mana. After `Init`
 * a view shares its stat object with the owner, so a modifier added by name shows at the view's
 * next read. Reads go through `Held`, which throws on an empty pointer, and are rounded down to
 * whole numbers.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "kit/actor/BaseComponent.h"
#include "kit/stats/Stats.h"

namespace Pellum::Framework {

/// An actor's stats by name. Nothing in the kit calls `Init`: the game does.
class StatsComponent final : public BaseComponent, public IStatsComponent, public IUpdate {
public:
    static void Describe(Engine::TypeBuilder<StatsComponent>& type);

    void Init(const std::string& name, float baseValue) override;
    void SetStatsValue(const std::string& name, float value) override;
    std::shared_ptr<Stats> GetStatsValue(const std::string& name) override;
    void AddModifier(const std::string& name, float modifierValue, float duration, ModifierState state) override;
    void AddModifier(const std::string& name, const Modifier& modifier) override;
    void UpdateComponent() override;

private:
    // `start` is both base and value of a new stat, and is ignored for one that exists.
    std::shared_ptr<Stats> FindOrAdd(const std::string& name, float start);

    Engine::OrderedMap<std::string, std::shared_ptr<Stats>> stats;
};

/// The stat "HP". Health never rises above its maximum, and has no lower bound.
class HealthComponent final : public BaseComponent, public IHealthComponent, public IListener {
public:
    static void Describe(Engine::TypeBuilder<HealthComponent>& type);

    // The type is written as `Framework::Stats` because `Stats` alone names this method inside the
    // class.
    std::shared_ptr<Framework::Stats> Stats() const override { return stats; }
    // Accepts an empty pointer, but then the next read throws.
    void SetStats(std::shared_ptr<Framework::Stats> newStats) override { stats = std::move(newStats); }
    float CurrentHealth() const override { return Held(stats).Value(); }
    void SetCurrentHealth(float health) override;
    float MaxHealth() const override { return Held(stats).BaseValue(); }
    // Changes the base alone. The cap is applied when health is next set, so lowering 100 to 80
    // leaves a health of 100 until then.
    void SetMaxHealth(float health) override { Held(stats).SetBaseValue(std::floor(health)); }
    bool Immortal() const override { return immortal; }
    void SetImmortal(bool value) override { immortal = value; }
    // A share rather than a percentage: 50 of 200 gives 0.25.
    float Percent() const override { return CurrentHealth() / MaxHealth(); }

    void OnAddListener(IActor& owner) override;
    void OnRemoveListener(IActor& owner) override;

private:
    void OnInitHPComplete(const std::shared_ptr<Framework::Stats>& initialised);

    // Starts as a stat of zero, so that `Held` has something to return before `Init`.
    std::shared_ptr<Framework::Stats> stats = std::make_shared<Framework::Stats>(0.0f);
    bool immortal = false;
};

/// The stat "MANA", in the same way.
class ManaComponent final : public BaseComponent, public IManaComponent, public IListener {
public:
    static void Describe(Engine::TypeBuilder<ManaComponent>& type);

    std::shared_ptr<Framework::Stats> Stats() const override { return stats; }
    void SetStats(std::shared_ptr<Framework::Stats> newStats) override { stats = std::move(newStats); }
    float CurrentMana() const override { return Held(stats).Value(); }
    void SetCurrentMana(float mana) override;
    float MaxMana() const override { return Held(stats).BaseValue(); }
    void SetMaxMana(float mana) override { Held(stats).SetBaseValue(std::floor(mana)); }
    float Percent() const override;

    void OnAddListener(IActor& owner) override;
    void OnRemoveListener(IActor& owner) override;

private:
    void OnInitManaComplete(const std::shared_ptr<Framework::Stats>& initialised);

    std::shared_ptr<Framework::Stats> stats = std::make_shared<Framework::Stats>(0.0f);
};

}  // namespace Pellum::Framework
