/*
 * Shows an actor's health and mana in pictures and labels. Each component connects to the actor's
 * change signal under its own `this`, the key by which `DisconnectAll(this)` cuts it off again.
 * Nothing is drawn on connecting: a bar keeps its look until the next change is announced.
 */
#include "kit/stats/Bars.h"

#include "engine/base/Text.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"

using namespace Engine;

namespace Pellum::Framework {

REGISTER_CLASS(HealthBarImage);

void HealthBarImage::Describe(TypeBuilder<HealthBarImage>& type) {
    type.Field("healthBar", &HealthBarImage::healthBar);
    type.Field("duration", &HealthBarImage::duration);
}

void HealthBarImage::OnAddListener(IActor& actor) {
    actor.ActorAction().OnHealthChanged.Connect(
        this, [this](const IHealthComponent& health) { Tween::Fill(*healthBar, health.Percent(), duration); });
}

REGISTER_CLASS(HealthBarText);

void HealthBarText::Describe(TypeBuilder<HealthBarText>& type) {
    type.Field("txtHealth", &HealthBarText::txtHealth);
    type.Field("duration", &HealthBarText::duration);
}

// Keeps the shown number, since the next count starts from it.
void HealthBarText::SetCurValue(int value) {
    curValue = value;
    txtHealth->SetText(std::to_string(value));
}

void HealthBarText::OnAddListener(IActor& actor) {
    constexpr float CountSeconds = 1.0f;
    actor.ActorAction().OnHealthChanged.Connect(this, [this](const IHealthComponent& health) {
        // Counts from the number now shown, not from the previous health. If health falls from 100
        // to 70 and then to 50 while the label reads 85, the second count runs from 85 to 50.
        Tween::Int(*this, curValue, Math::TruncateToInt(health.CurrentHealth()), CountSeconds,
                   [this](int value) { SetCurValue(value); });
    });
}

REGISTER_CLASS(ManaBarImage);

void ManaBarImage::Describe(TypeBuilder<ManaBarImage>& type) {
    type.Field("imgManaBar", &ManaBarImage::imgManaBar);
    type.Field("duration", &ManaBarImage::duration);
}

void ManaBarImage::AwakeComponent(IActor& actor) {
    actor.ActorAction().OnManaChanged.Connect(
        this, [this](const IManaComponent& mana) { Tween::Fill(*imgManaBar, mana.Percent(), duration); });
}

REGISTER_CLASS(ManaBarText);

void ManaBarText::Describe(TypeBuilder<ManaBarText>& type) {
    type.Field("txtMana", &ManaBarText::txtMana);
    type.Field("duration", &ManaBarText::duration);
}

void ManaBarText::StartComponent(IActor& actor) {
    actor.ActorAction().OnManaChanged.Connect(
        this, [this](const IManaComponent& mana) { txtMana->SetText(Text::FromNumber(mana.CurrentMana())); });
}

}  // namespace Pellum::Framework
