/*
 * Runs a ride from entry to exit over the stations that have registered themselves. GetInMetro
 * plays the current station's entry, whose callback opens the panel on the enlarged map. A tap
 * there sets the terminus, and TakeTheSubway hands over to that station's exit. InMetro is raised
 * here but lowered by the station's callback. Apart from the ride, a slow timer takes the entry
 * button away from a hero who has left.
 */
#include "game/ui/metro/MetroManager.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/controls/Button.h"
#include "game/app/UIGame.h"
#include "game/factions/FactionsManager.h"
#include "game/factions/RelationManager.h"
#include "game/services/legacy/AdsManager_Old.h"
#include "game/ui/displays/PoliceStars.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/metro/Metro.h"
#include "game/ui/metro/MetroPanel.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::GlobalComponent {

namespace {

// Acts on one or two stars only: with three or more, entering a station changes nothing.
void CalmPolice() {
    const int stars = UI::PoliceStars();
    if (stars == 0 || stars > MetroManager::MaxCopStarsToLostAttention) {
        return;
    }
    // The count runs to the limit, not to the hero's stars, so one star brings the same two
    // changes as two.
    for (int star = 0; star < MetroManager::MaxCopStarsToLostAttention; ++star) {
        Factions::FactionsManager::Instance()->ChangePlayerRelations(Factions::Faction::Police,
                                                                     Factions::PlayerRelations::OneStarWeight);
    }
}

}  // namespace

void MetroManager::Describe(TypeBuilder<MetroManager>& type) {
    type.Priority(Priority::Managers);
    type.Field("MetroPanel", &MetroManager::MetroPanel);
    type.State("InMetro", &MetroManager::InMetro);
    type.State("CurrentMetro", &MetroManager::CurrentMetro);
    type.State("Metros", &MetroManager::Metros);
    type.State("TerminusMetro", &MetroManager::TerminusMetro);
    type.Method("GetInMetro", &MetroManager::GetInMetro);
    type.Method("SetTerminus", &MetroManager::SetTerminus);
    type.Method("TakeTheSubway", &MetroManager::TakeTheSubway);
    type.Method("ExitMetro", &MetroManager::ExitMetro);
}
REGISTER_CLASS(MetroManager);

Ref<MetroManager> MetroManager::Instance() {
    if (!instance) {
        throw Error("Metro Manager not find");
    }
    return instance;
}

void MetroManager::OnStart() {
    getInButton = Character::PlayerInteractionsManager::Instance()->GetInMetroButton->GetObject();
    slowUpdate = SlowUpdateProc([this] { HideButtonOutOfReach(); }, SlowUpdateProcTime);
}

void MetroManager::HideButtonOutOfReach() {
    if (!CurrentMetro) {
        return;
    }
    const auto interactions = Character::PlayerInteractionsManager::Instance();
    const Vector3 hero = interactions->GetPlayerPosition();
    // This only ever hides the button; showing it is left to other code. The button can stay up
    // until the next slow check after the hero has gone too far.
    if (interactions->inVehicle ||
        Vector3::Distance(hero, CurrentMetro->GetTransform().Position()) > DistanceToDisableButton) {
        getInButton->SetActive(false);
    }
}

void MetroManager::GetInMetro() {
    if (InMetro || !CurrentMetro || Character::PlayerInteractionsManager::Instance()->inVehicle) {
        return;
    }
    // Raised before the scene starts, since the trigger keeps reporting the hero while it plays
    // and would otherwise start the entry again.
    InMetro = true;
    CurrentMetro->EnterInMetro([self = Ref<MetroManager>(this)] { self->OfferStations(); });
}

void MetroManager::OfferStations() {
    // Reached only when the entry has played out: one that is cut short neither calms the police
    // nor opens the panel.
    CalmPolice();
    MiniMap2::MiniMap::Instance()->ChangeMapSize(true);
    AdsManager_Old::ShowFullscreenAd();
    MetroPanel->Open();
}

void MetroManager::TakeTheSubway() {
    if (CurrentMetro && TerminusMetro) {
        // The panel paused the game when it opened, so time has to run again before the exit scene
        // starts.
        UI::UIGame::Instance()->Resume();
        TerminusMetro->ExitFromMetro();
    }
}

void MetroManager::ExitMetro() {
    // Leaving is a ride to the same station: the hero is put at its own EnterPoint and its exit
    // scene plays, which also clears InMetro.
    TerminusMetro = CurrentMetro;
    TakeTheSubway();
}

}  // namespace Game::GlobalComponent
