/*
 * Chooses every frame between the fist glyph and the weapon's picture, exactly one of which is
 * enabled. Since it asks for the hero's weapon anew each time, nothing has to report a change of
 * weapon.
 */
#include "game/ui/displays/FireButtonLook.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/combat/HeroAccess.h"
#include "game/combat/weapons/Weapon.h"

using namespace Engine;

namespace Game::UI {

void FireButtonLook::Describe(TypeBuilder<FireButtonLook>& type) {
    type.Field("FistsGlyph", &FireButtonLook::FistsGlyph);
    type.Field("WeaponPicture", &FireButtonLook::WeaponPicture);
}
REGISTER_CLASS(FireButtonLook);

void FireButtonLook::OnFrame() {
    const Ref<Weapons::Weapon> weapon = Weapons::HeroWeapon();
    // A weapon without an image counts as empty hands, so the button is not left blank.
    const bool isEmptyHanded = !weapon || weapon->WeaponNameInList == Shop::WeaponNameList::Fists || !weapon->image;
    FistsGlyph->SetEnabled(isEmptyHanded);
    WeaponPicture->SetEnabled(!isEmptyHanded);
    if (!isEmptyHanded) {
        WeaponPicture->Sprite = weapon->image;
    }
}

}  // namespace Game::UI
