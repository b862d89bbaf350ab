/*
 * Keeps a line about a newly gained weapon on the HUD until it has been dealt with. The news
 * itself lives in NewWeaponNews; this class holds only the reading time and the line's place. A
 * frame first drops news that is done with, then copies the text to the label, then lets the base
 * class show or hide the notice by Holds(), and last moves the line clear of the widget above it.
 */
#include "game/ui/displays/NewWeaponNotice.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/character/player/PlayerManager.h"
#include "game/combat/slots/WeaponController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/shop/items/GameItemWeapon.h"
#include "game/shop/items/ItemsManager.h"
#include "game/shop/loadout/NewWeaponNews.h"
#include "game/ui/displays/LentWeaponNotice.h"

using namespace Engine;

namespace Game::UI {

void NewWeaponNotice::Describe(TypeBuilder<NewWeaponNotice>& type) {
    type.Inherits<SituationNotice>();
    type.Field("Text", &NewWeaponNotice::Text);
    type.Field("Panel", &NewWeaponNotice::Panel);
    type.Field("Above", &NewWeaponNotice::Above);
    type.Field("Spacing", &NewWeaponNotice::Spacing);
    type.Field("ReadSeconds", &NewWeaponNotice::ReadSeconds);
    type.Property("Announced", &NewWeaponNotice::Announced);
}
REGISTER_CLASS(NewWeaponNotice);

const std::string& NewWeaponNotice::Announced() {
    return Shop::NewWeaponNews::Text();
}

bool NewWeaponNotice::Holds() const {
    return !Announced().empty() && !LentWeaponNotice::IsLent();
}

bool NewWeaponNotice::IsInTheHand(int weaponItemId) {
    const Ref<Character::PlayerManager> heroes = Character::PlayerManager::Instance();
    const Ref<Weapons::WeaponController> weapons = heroes ? heroes->DefaultWeaponController() : nullptr;
    const Ref<Weapons::Weapon> inHand = weapons ? weapons->CurrentWeapon() : nullptr;
    const Ref<Items::ItemsManager> catalogue = Items::ItemsManager::Instance();
    const auto item = catalogue ? catalogue->GetItem(weaponItemId).As<Items::GameItemWeapon>() : nullptr;
    // Compares list names, not objects, so the weapon in hand need not be the very object that the
    // catalogue item links to. A missing link anywhere gives false, and the news stays.
    return inHand && item && item->Weapon && inHand->WeaponNameInList == item->Weapon->WeaponNameInList;
}

/// Counts play time only while the line is on screen: a pause, or a screen over the HUD, leaves it unread.
bool NewWeaponNotice::IsRead() {
    // Other news starts its own count, so time spent on the former line does not shorten it.
    if (countedFor != Announced()) {
        countedFor = Announced();
        shownSeconds = 0.0f;
    }
    if (Notice->IsActive()) {
        shownSeconds += Time::Delta();
    }
    return shownSeconds >= ReadSeconds;
}

void NewWeaponNotice::OnFrame() {
    // The order of the tests matters: IsRead() also advances the clock, and runs only while
    // Holds() is true and neither quicker reason has ended the news. Holds() is asked again below
    // because Forget() may have changed the answer.
    if (Holds() && ((Panel && Panel->IsActive()) || IsInTheHand(Shop::NewWeaponNews::WeaponItemId()) || IsRead())) {
        Shop::NewWeaponNews::Forget();
    }
    if (Text && Holds() && Text->Text() != Announced()) {
        Text->SetText(Announced());
    }
    SituationNotice::OnFrame();
    StepBelowAbove();
}

void NewWeaponNotice::StepBelowAbove() {
    if (!Above || !Notice) {
        return;
    }
    const Ref<Widget> own = Notice->Find<Widget>();
    // Taken once, before the first move: measuring from the current place instead would add the
    // drop again every frame.
    if (!ownPosition) {
        ownPosition = own->Position();
    }
    // With Above 40 high and a Spacing of 8 the line stands 48 lower; once Above is hidden the
    // drop is 0 and it returns.
    const float drop = Above->GetObject().IsActive() ? Above->Size().y + Spacing : 0.0f;
    // Placing the line measures its text again, so it is placed only when it has somewhere else to stand.
    const Vector2 wanted = *ownPosition - Vector2(0.0f, drop);
    if (own->Position() != wanted) {
        own->SetPosition(wanted);
    }
}

}  // namespace Game::UI
