/*
 * Shows one property at a time and carries out what the player does with it. SetValues binds a map
 * mark and fills the panel; from then on OnFrame refreshes the countdown and the buttons through
 * CheckedTimeStatus while the countdown is active. Buying and collecting both end in StampPeriod,
 * which begins a period under the property's name, and the balance is worked out from that name
 * and the period's text. CurrentProperty doubles as the open state, so clearing it makes the
 * buttons' methods do nothing.
 */
#include "game/ui/properties/InteractivePanelContainer.h"

#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Button.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/services/small/CheckInternet.h"
#include "game/services/time/DataMaster.h"
#include "game/services/time/DateMaster.h"
#include "game/shop/ShopManager.h"
#include "game/shop/info/ShopInfoRequirementPanel.h"
#include "game/shop/items/GameItemProperty.h"
#include "game/ui/displays/PoliceStars.h"
#include "game/ui/properties/MarkForProperty.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game {

namespace {

// Asked at each refresh and not just at opening, so landing, leaving a vehicle or losing the last
// police star unlocks the button while the panel is open.
bool MayTeleport() {
    const auto interactions = Character::PlayerInteractionsManager::Instance();
    const Ref<Character::Player> hero = interactions->Player();
    const auto movement = Character::PlayerManager::Instance()->AnimationController;
    const bool standsOnFoot = hero->GetObject().IsActive() && movement->AnimOnGround && !hero->IsFlying() &&
                              !interactions->inVehicle && !movement->IsGettingInOrOut();
    return standsOnFoot && UI::PoliceStars() == 0;
}

}  // namespace

void InteractivePanelContainer::Describe(TypeBuilder<InteractivePanelContainer>& type) {
    type.Field("Income", &InteractivePanelContainer::Income);
    type.Field("Price", &InteractivePanelContainer::Price);
    type.Field("Period", &InteractivePanelContainer::Period);
    type.Field("Description", &InteractivePanelContainer::Description);
    type.Field("NameProperty", &InteractivePanelContainer::NameProperty);
    type.Field("Remaining", &InteractivePanelContainer::Remaining);
    type.Field("PricePanel", &InteractivePanelContainer::PricePanel);
    type.Field("CheckedButton", &InteractivePanelContainer::CheckedButton);
    type.Field("TeleportButton", &InteractivePanelContainer::TeleportButton);
    type.Field("InteractivePanelAnimator", &InteractivePanelContainer::InteractivePanelAnimator);
    type.Field("WaitingPanel", &InteractivePanelContainer::WaitingPanel);
    type.Field("ImageOfProperty", &InteractivePanelContainer::ImageOfProperty);
    type.Field("RequirementPanel", &InteractivePanelContainer::RequirementPanel);
    type.Field("PriceIcon", &InteractivePanelContainer::PriceIcon);
    type.Field("DontHaveMoneyPanel", &InteractivePanelContainer::DontHaveMoneyPanel);
    type.State("CurrentProperty", &InteractivePanelContainer::CurrentProperty);
    type.State("_collectStatus", &InteractivePanelContainer::_collectStatus);
    type.Method("Buy", &InteractivePanelContainer::Buy);
    type.Method("SetMoney", &InteractivePanelContainer::SetMoney);
    type.Method("Teleport", &InteractivePanelContainer::Teleport);
    type.Method("SetDefaultValue", &InteractivePanelContainer::SetDefaultValue);
    type.Method("CheckSetTrigger", &InteractivePanelContainer::CheckSetTrigger);
}
REGISTER_CLASS(InteractivePanelContainer);

void InteractivePanelContainer::OnCreate() {
    _dataMaster = DataMaster::Instance();
    _dateMaster = DateMaster::Instance();
    _dateMaster->GetTimeNow();
    isTimeAsked = true;
}

void InteractivePanelContainer::SetValues(Ref<Items::GameItemProperty> item, Ref<SceneObject> markObject) {
    CurrentProperty = markObject->Find<MiniMap2::MarkForProperty>();
    // Has to come before CheckedTimeStatus, which reads the name and the period back from the
    // labels.
    ShowTexts(*item);
    RequirementPanel->ShowItemRequirement(item, false);

    const bool isOwned = Shop::ShopManager::BoughtAlredy(item);
    PricePanel->SetActive(!isOwned);
    TeleportButton->GetObject().SetActive(isOwned);
    // CheckedTimeStatus returns early while the time or the balance is unknown. Without this line
    // the button could stay up from the property shown before.
    CheckedButton->SetActive(false);
    ShowCountdown(isOwned);
    _collectStatus = false;
    // Set for an owned property alone, since one not yet bought must not have a period started for
    // it.
    isStampMissing = isOwned;

    // At every opening, so that one lost answer does not leave the panel waiting for good. The panel is made at its
    // first opening, and has asked then.
    if (!std::exchange(isTimeAsked, false) && !_dateMaster->DateTimeNow) {
        _dateMaster->GetTimeNow();
    }
    CheckedTimeStatus();
}

void InteractivePanelContainer::ShowTexts(const Items::GameItemProperty& item) {
    const Items::ShopVariables& offer = item.ShopVariables;
    Income->SetText(std::to_string(item.Income));
    Price->SetText(std::to_string(offer.price));
    Period->SetText(item.Period);
    Description->SetText(offer.Description);
    NameProperty->SetText(offer.Name);
    Remaining->SetText("");
    ImageOfProperty->Sprite = offer.ItemIcon;

    const Shop::ShopIcons& icons = Shop::ShopManager::Instance()->ShopIcons;
    // The same flag picks the icon here and the currency of the income in SetMoney.
    PriceIcon->Sprite = offer.gemPrice ? icons.Gems : icons.Money;
    PriceIcon->Color = offer.gemPrice ? icons.GemColor : icons.MoneyColor;
}

void InteractivePanelContainer::OnFrame() {
    if (CurrentProperty && Remaining->GetObject().IsActive()) {
        CheckedTimeStatus();
    }
}

void InteractivePanelContainer::CheckedTimeStatus() {
    // Stands before the early returns, so teleporting does not have to wait for the server's time.
    TeleportButton->Interactable = MayTeleport();
    const bool isTimeKnown = _dateMaster->DateTimeNow.has_value();
    WaitingPanel->SetActive(!isTimeKnown);
    if (!isTimeKnown) {
        return;
    }

    // The name label's text is the key under which the stamp is stored, so changing the shown name
    // also changes which stamp is found.
    const std::optional<TimeSpan> balance = _dateMaster->GetBalance(NameProperty->Text(), Period->Text());
    // The exchange is evaluated first and drops the flag at the first refresh with a known time,
    // whether or not there is a balance. An owned property without a stamp therefore asks for one
    // once per opening, not on each frame until the answer arrives.
    if (std::exchange(isStampMissing, false) && !balance) {
        BeginPeriod();
    }
    if (!balance) {
        return;
    }
    // The parts are not padded: one hour, two minutes and five seconds read 1:2:5.
    Remaining->SetText(fmt::format("{0}:{1}:{2}", balance->Hours(), balance->Minutes(), balance->Seconds()));
    // Less than a second left already reads 0:0:0 but is not due yet; the ticks have to be exactly
    // zero.
    const bool isDue = balance->Ticks() == 0;
    // The mark set by SetMoney lasts while the balance still reads zero, which keeps the button
    // from coming back before the new stamp takes effect. Once the balance is above zero the mark
    // drops, so the next payout can be collected without reopening the panel.
    _collectStatus = _collectStatus && isDue;
    CheckedButton->SetActive(isDue && !_collectStatus && !PricePanel->IsSwitchedOn());
}

void InteractivePanelContainer::BeginPeriod() {
    _dataMaster->SavePurchaseTime(NameProperty->Text());
}

void InteractivePanelContainer::Buy() {
    if (CheckInternet() || !CurrentProperty) {
        return;
    }
    const Ref<Items::GameItemProperty> item = CurrentProperty->GameItemProperty;
    if (!Shop::ShopManager::EnoughMoneyToBuyItem(item)) {
        DontHaveMoneyPanel->SetActive(true);
        return;
    }
    // The property and the start of its first period are one write, so that a bought one always earns.
    Preferences::Group([&] {
        Shop::ShopManager::Instance()->Buy(item);
        StampPeriod();
    });
    // Brings the open panel to the state SetValues gives an owned property. The price panel
    // matters beyond its looks, as CheckedTimeStatus withholds the collect button while it is
    // switched on. The isStampMissing flag can stay false, because the purchase has just stored or
    // asked for its stamp.
    PricePanel->SetActive(false);
    TeleportButton->GetObject().SetActive(true);
    ShowCountdown(true);
}

void InteractivePanelContainer::ShowCountdown(bool isShown) {
    // A place not yet bought pays nothing, so it has no payout to count down to: its whole line goes.
    const Ref<Transform> row = Remaining->GetTransform().Parent();
    (row ? row->GetObject() : Remaining->GetObject()).SetActive(isShown);
}

void InteractivePanelContainer::SetMoney() {
    if (CheckInternet() || !CurrentProperty) {
        return;
    }
    _collectStatus = true;
    // Hidden here and not at the next refresh, so that the button is gone as soon as the income is
    // paid.
    CheckedButton->SetActive(false);

    // The income and the stamp that begins the next period are one write: what has been collected cannot be again.
    const Items::GameItemProperty& item = *CurrentProperty->GameItemProperty;
    Preferences::Group([&] {
        if (item.ShopVariables.gemPrice) {
            Character::PlayerInfoManager::AddGems(item.Income);
        } else {
            Character::PlayerInfoManager::AddMoney(item.Income);
        }
        StampPeriod();
    });
}

// Both callers run this inside their Preferences::Group, so with a known time the stamp is written
// together with the purchase or the income. A period starts at the moment of collecting, not where
// the last one ended: with a period of 24 hours, collecting 3 hours late puts the next payout 27
// hours after the last one fell due.
void InteractivePanelContainer::StampPeriod() {
    if (_dateMaster->DateTimeNow) {
        _dataMaster->StorePurchaseTime(NameProperty->Text(), *_dateMaster->DateTimeNow);
    } else {
        BeginPeriod();
    }
}

void InteractivePanelContainer::Teleport() {
    if (CurrentProperty) {
        Character::PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(CurrentProperty->GetTransform());
        // Stays raised until BlackScreenShow takes it down in its own frame and starts the fade.
        TeleportState = true;
    }
}

void InteractivePanelContainer::SetDefaultValue() {
    InteractivePanelAnimator->SetBool(CloseParameter, true);
    InteractivePanelAnimator->SetBool(OpenParameter, false);
    // Without this the next tap on a mark would take the panel for open and not raise
    // OpenParameter again.
    CurrentProperty = nullptr;
}

// Leaves CloseParameter alone, unlike SetDefaultValue, and does nothing when the panel is inactive
// or has no property.
void InteractivePanelContainer::CheckSetTrigger() {
    if (GetObject().IsActive() && CurrentProperty) {
        InteractivePanelAnimator->SetBool(OpenParameter, false);
        CurrentProperty = nullptr;
    }
}

bool InteractivePanelContainer::CheckInternet() {
    const bool isOffline = Game::CheckInternet::CheckInternetConnection();
    if (isOffline) {
        SetDefaultValue();
    }
    return isOffline;
}

}  // namespace Game
