/*
 * Shows the stations on the paused map while a ride is being chosen. Enabling the panel pauses the
 * game, enlarges and lifts the marks and colours them; disabling it undoes this and shrinks the
 * map. In between, OnFrame makes the chosen station's mark pulse. The manager is fetched on
 * enabling, and the other methods work from that reference.
 */
#include "game/ui/metro/MetroPanel.h"

#include "engine/animation/Animator.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/scene/Essentials.h"
#include "game/app/Manager.h"
#include "game/app/UIGame.h"
#include "game/character/player/Player.h"
#include "game/core/scenes/MenuPanelManager.h"
#include "game/services/ads/AdsUnitKeys.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/metro/Metro.h"
#include "game/ui/metro/MetroManager.h"
#include "game/ui/metro/MetroMarkForMiniMap.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::GlobalComponent {

void MetroPanel::AnimationSetup::Describe(TypeBuilder<AnimationSetup>& type) {
    type.Field("Scale", &AnimationSetup::Scale);
    type.Field("StartColor", &AnimationSetup::StartColor);
    type.Field("EndColor", &AnimationSetup::EndColor);
    type.Field("timePerFrame", &AnimationSetup::timePerFrame);
}

void MetroPanel::Describe(TypeBuilder<MetroPanel>& type) {
    type.Field("MetroMapMarkDefaultScale", &MetroPanel::MetroMapMarkDefaultScale);
    type.Field("MetroMapMarkScale", &MetroPanel::MetroMapMarkScale);
    type.Field("MetroMapMarkLift", &MetroPanel::MetroMapMarkLift);
    type.Field("m_DefaultColor", &MetroPanel::m_DefaultColor);
    type.Field("MetroPaneleAnimator", &MetroPanel::MetroPaneleAnimator);
    type.Field("MenuManager", &MetroPanel::MenuManager);
    type.Field("AnimationSettings", &MetroPanel::AnimationSettings);
    type.State("animatedMetro", &MetroPanel::animatedMetro);
    type.Method("Open", &MetroPanel::Open);
}
REGISTER_CLASS(MetroPanel);

void MetroPanel::Open() {
    // The hero can die while the entry scene plays, so this is checked again just before opening.
    if (!Character::PlayerInteractionsManager::Instance()->Player()->IsDead()) {
        MenuManager->OpenPanel(MetroPaneleAnimator);
    }
}

void MetroPanel::OnEnable() {
    manager = MetroManager::Instance();
    UI::UIGame::Instance()->Pause();
    for (const Ref<Metro>& metro : manager->Metros) {
        metro->MetroMark->IconScale = MetroMapMarkScale;
        metro->MetroMark->SetRestingScale(MetroMapMarkScale);
        // The lift is added to the mark's present layer and taken off again in OnDisable, so the
        // two must run in pairs: with a lift of 10, layer 5 becomes 15 and then 5 again.
        metro->MetroMark->SetSortLayer(metro->MetroMark->SortLayer + MetroMapMarkLift);
    }
    // Needs the manager fetched above, and gives a station chosen earlier its colour at once.
    CheckSelected();
    Manager::Instance()->ShowInterstitialAdDefault(AdsUnitKeys::interstitialID(), "pause_metro");
}

void MetroPanel::OnDisable() {
    // Without a manager the panel was never enabled, so there is nothing to undo.
    if (!manager) {
        return;
    }
    UI::UIGame::Instance()->Resume();
    for (const Ref<Metro>& metro : manager->Metros) {
        metro->MetroMark->IconScale = MetroMapMarkDefaultScale;
        metro->MetroMark->SetRestingScale(0.0f);
        metro->MetroMark->SetSortLayer(metro->MetroMark->SortLayer - MetroMapMarkLift);
        if (const Ref<SpriteRenderer> icon = metro->MetroMark->DrawedIconSprite()) {
            icon->Color = m_DefaultColor;
        }
    }
    MiniMap2::MiniMap::Instance()->ChangeMapSize(false);
}

void MetroPanel::CheckSelected() {
    // Marks call this after a tap whether or not the panel is open; colours are its business only
    // while it runs.
    if (!IsRunning()) {
        return;
    }
    for (const Ref<Metro>& metro : manager->Metros) {
        // The current station is tested first, so it keeps its own colour even when it is also the
        // terminus.
        if (metro == manager->CurrentMetro) {
            metro->MetroMark->SetCurrent();
        } else if (metro == manager->TerminusMetro) {
            metro->MetroMark->Select();
        } else {
            metro->MetroMark->DisableSelected();
        }
    }
}

void MetroPanel::OnFrame() {
    if (manager->TerminusMetro) {
        AnimateMetro();
    }
}

// Eases the chosen mark towards a swollen, tinted look for half a cycle and back for the other
// half. Each call starts from the colour and scale that the last one left, so the changes build up
// frame by frame.
void MetroPanel::AnimateMetro() {
    constexpr float TintRate = 8.0f;
    constexpr float SwellRate = 2.0f;
    constexpr float Step = Time::PhysicsStep;  // frame time stands still in the pause

    // When the choice moves, the old mark would stay at whatever size the pulse had reached, so it
    // is put back at once. Its colour is left to CheckSelected.
    if (animatedMetro && animatedMetro != manager->TerminusMetro) {
        animatedMetro->MetroMark->IconScale = MetroMapMarkScale;
    }
    animatedMetro = manager->TerminusMetro;

    timer += Step;
    // With a timePerFrame of 1, the mark swells while the timer is below 0.5, then shrinks until
    // it passes 1 and starts over.
    const bool isSwelling = timer < AnimationSettings.timePerFrame / 2.0f;
    MiniMap2::MetroMarkForMiniMap& mark = *animatedMetro->MetroMark;
    Color& color = mark.DrawedIconSprite()->Color;
    // Each call covers a fixed share of what remains: a step of 0.02 would close 16% of the gap in
    // colour and 4% of that in scale. The change therefore slows as it nears its goal, and the
    // tint runs ahead of the size.
    color = Color::Lerp(color, isSwelling ? AnimationSettings.StartColor : AnimationSettings.EndColor, Step * TintRate);
    const float goal = isSwelling ? MetroMapMarkScale * AnimationSettings.Scale : MetroMapMarkScale;
    mark.IconScale = Math::Lerp(mark.IconScale, goal, Step * SwellRate);
    if (timer > AnimationSettings.timePerFrame) {
        timer = 0.0f;
    }
}

}  // namespace Game::GlobalComponent
