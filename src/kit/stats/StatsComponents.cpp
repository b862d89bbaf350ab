/*
 * Ties named stats to an actor's health and mana. `Init` sets a stat and then raises the event for
 * HP or MANA; the matching component takes over that very stat, connects to it and passes its
 * change signals on as the actor's health or mana events. The components must be listening before
 * `Init` runs, or they keep their own stat of zero.
 */
#include "kit/stats/StatsComponents.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Pellum::Framework {

namespace {

// Writes first and caps afterwards, so an excess is announced twice: with a base of 100, setting
// 120 signals 120 and then 100.
void SetUpToBase(Stats& stats, float value) {
    stats.SetValue(value);
    if (stats.Value() > stats.BaseValue()) {
        stats.SetValue(stats.BaseValue());
    }
}

}  // namespace

REGISTER_CLASS(StatsComponent);

void StatsComponent::Describe(TypeBuilder<StatsComponent>& type) {
    type.Method("Init", &StatsComponent::Init);
    type.Method("SetStatsValue", &StatsComponent::SetStatsValue);
}

std::shared_ptr<Stats> StatsComponent::FindOrAdd(const std::string& name, float start) {
    std::shared_ptr<Stats>& stat = stats[name];
    if (!stat) {
        stat = std::make_shared<Stats>(start);
    }
    return stat;
}

void StatsComponent::Init(const std::string& name, float baseValue) {
    const std::shared_ptr<Stats> stat = FindOrAdd(name, baseValue);
    // A stat that existed already may have another base and value, so both are set again. This
    // must come before the events, whose listeners read them.
    stat->SetBaseValue(baseValue);
    stat->SetValue(baseValue);
    if (name == EnumName(StatsType::HP)) {
        Events().OnInitHPComplete.Emit(stat);
    } else if (name == EnumName(StatsType::MANA)) {
        Events().OnInitManaComplete.Emit(stat);
    }
}

void StatsComponent::SetStatsValue(const std::string& name, float value) {
    FindOrAdd(name, value)->SetValue(value);
}

// For an unknown name the answer is a fresh stat of 1 that the component does not keep, so writes
// to it do not reach the actor.
std::shared_ptr<Stats> StatsComponent::GetStatsValue(const std::string& name) {
    if (!stats.Contains(name)) {
        Log::Error("Cant Find Stats: {}", name);
        return std::make_shared<Stats>(1.0f);
    }
    return stats.At(name);
}

void StatsComponent::AddModifier(const std::string& name, float modifierValue, float duration, ModifierState state) {
    // A name not seen before gets a base of 0, so a percentage of it adds nothing.
    FindOrAdd(name, 0.0f)->AddModifier(modifierValue, duration, state);
}

void StatsComponent::AddModifier(const std::string& name, const Modifier& modifier) {
    FindOrAdd(name, 0.0f)->AddModifier(modifier);
}

void StatsComponent::UpdateComponent() {
    // Walks the map itself, not a copy: expiring modifiers raise no signal, so no listener can add
    // a stat meanwhile.
    for (const auto& [name, stat] : stats) {
        stat->UpdateModifier(Time::Delta());
    }
}

REGISTER_CLASS(HealthComponent);

void HealthComponent::Describe(TypeBuilder<HealthComponent>& type) {
    type.Field("immortal", &HealthComponent::immortal);
    type.Property("CurrentHealth", &HealthComponent::CurrentHealth, &HealthComponent::SetCurrentHealth);
}

// While immortal, healing is ignored as well as damage.
void HealthComponent::SetCurrentHealth(float health) {
    if (!immortal) {
        SetUpToBase(Held(stats), health);
    }
}

void HealthComponent::OnAddListener(IActor& owner) {
    owner.ActorAction().OnInitHPComplete.Connect(this, &HealthComponent::OnInitHPComplete);
}

void HealthComponent::OnRemoveListener(IActor& owner) {
    owner.ActorAction().OnInitHPComplete.DisconnectAll(this);
    Held(stats).onStatsChanged.DisconnectAll(this);
}

void HealthComponent::OnInitHPComplete(const std::shared_ptr<Framework::Stats>& initialised) {
    // Without this, a second `Init` of the same stat would connect twice and report each change
    // twice.
    Held(stats).onStatsChanged.DisconnectAll(this);
    stats = initialised;
    // Connected before the setters below, so that they announce the first health.
    stats->onStatsChanged.Connect(this, [this] { Events().OnHealthChanged.Emit(*this); });
    SetMaxHealth(stats->BaseValue());
    SetCurrentHealth(stats->Value());
}

REGISTER_CLASS(ManaComponent);

void ManaComponent::Describe(TypeBuilder<ManaComponent>& type) {
    type.Property("CurrentMana", &ManaComponent::CurrentMana, &ManaComponent::SetCurrentMana);
}

void ManaComponent::SetCurrentMana(float mana) {
    SetUpToBase(Held(stats), mana);
}

float ManaComponent::Percent() const {
    // Before `Init` mana and maximum are both 0, and 0 / 0 is not a number; it reads as an empty
    // bar.
    const float share = CurrentMana() / MaxMana();
    return std::isnan(share) ? 0.0f : share;
}

void ManaComponent::OnAddListener(IActor& owner) {
    owner.ActorAction().OnInitManaComplete.Connect(this, &ManaComponent::OnInitManaComplete);
}

void ManaComponent::OnRemoveListener(IActor& owner) {
    owner.ActorAction().OnInitManaComplete.DisconnectAll(this);
    Held(stats).onStatsChanged.DisconnectAll(this);
}

void ManaComponent::OnInitManaComplete(const std::shared_ptr<Framework::Stats>& initialised) {
    Held(stats).onStatsChanged.DisconnectAll(this);
    stats = initialised;
    stats->onStatsChanged.Connect(this, [this] { Events().OnManaChanged.Emit(*this); });
    SetCurrentMana(stats->Value());
    SetMaxMana(stats->BaseValue());
}

}  // namespace Pellum::Framework
