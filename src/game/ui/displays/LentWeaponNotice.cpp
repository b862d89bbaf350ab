#include "game/ui/displays/LentWeaponNotice.h"

#include <fmt/format.h>

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "game/combat/HeroAccess.h"
#include "game/combat/slots/WeaponController.h"
#include "game/combat/weapons/Weapon.h"

using namespace Engine;

namespace Game::UI {

void LentWeaponNotice::Describe(TypeBuilder<LentWeaponNotice>& type) {
    type.Inherits<SituationNotice>();
    type.Field("Text", &LentWeaponNotice::Text);
    type.Field("Panel", &LentWeaponNotice::Panel);
    type.Field("ShowSeconds", &LentWeaponNotice::ShowSeconds);
    type.Field("Wording", &LentWeaponNotice::Wording);
    type.Property("IsLent", &LentWeaponNotice::IsLent);
    type.State("secondsLeft", &LentWeaponNotice::secondsLeft);
}
REGISTER_CLASS(LentWeaponNotice);

/// A quest that lends the hero a gun locks his weapons while it runs, and nothing else locks them.
bool LentWeaponNotice::IsLent() {
    const Ref<Weapons::WeaponController> weapons = Weapons::HeroWeaponController();
    return weapons && weapons->WeaponSet.Locked && weapons->CurrentWeapon();
}

void LentWeaponNotice::OnFrame() {
    const bool isLent = IsLent();
    const bool isPanelOpen = Panel && Panel->IsActive();
    if (!isLent) {
        secondsLeft = 0.0f;
    } else if (!wasLent || (wasPanelOpen && !isPanelOpen)) {
        secondsLeft = ShowSeconds;
        if (Text) {
            Text->SetText(fmt::format(fmt::runtime(Wording), Weapons::HeroWeapon()->Name));
        }
    } else if (Notice->IsActive()) {
        // Counted only while it is on screen: a pause, or a screen over the HUD, leaves it unread.
        secondsLeft -= Time::Delta();
    }
    wasLent = isLent;
    wasPanelOpen = isPanelOpen;
    SituationNotice::OnFrame();
}

}  // namespace Game::UI
