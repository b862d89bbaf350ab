#include "game/ui/properties/MarkForProperty.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"
#include "game/services/small/CheckInternet.h"
#include "game/shop/items/GameItemProperty.h"
#include "game/ui/properties/InteractivePanelContainer.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::MiniMap2 {

void MarkForProperty::Describe(TypeBuilder<MarkForProperty>& type) {
    type.Inherits<MarkForMiniMap>();
    type.Field("GameItemProperty", &MarkForProperty::GameItemProperty);
    type.Field("PropertyPanel", &MarkForProperty::PropertyPanel);
    type.Field("InteracitvePanel", &MarkForProperty::InteracitvePanel);
}
REGISTER_CLASS(MarkForProperty);

void MarkForProperty::OnStart() {
    PropertyPanelAnimator = PropertyPanel->Find<Animator>();
    CheckInternet = PropertyPanel->Find<Game::CheckInternet>();
    Container = InteracitvePanel->Find<InteractivePanelContainer>();
}

void MarkForProperty::DrawIcon() {
    MarkForMiniMap::DrawIcon();
    MakeIconClickable();
}

bool MarkForProperty::ConnectInternet() const {
    const bool isOffline = Game::CheckInternet::CheckInternetConnection();
    if (isOffline) {
        CheckInternet->InternetConnectionPanel->SetActive(true);
    }
    return isOffline;
}

void MarkForProperty::MarckOnClick() {
    // The metro's map has no property panel, and a teleport from there would leave the hero in the metro for good.
    if (Character::PlayerInteractionsManager::Instance()->IsPlayerInMetro() || ConnectInternet()) {
        return;
    }
    Log::Info("MarkForProperty");
    if (!Container->CurrentProperty) {
        // In this order, since an animator forgets its parameters when it becomes active.
        InteracitvePanel->SetActive(true);
        PropertyPanelAnimator->SetBool(InteractivePanelContainer::OpenParameter, true);
    }
    Container->SetValues(GameItemProperty, GetObject());
}

}  // namespace Game::MiniMap2
