/*
 * Puts the current loadout's clothes on the ragdoll at the end of the frame in which it is
 * enabled.
 */
#include "game/character/player/CharacterRagdollSetup.h"

#include "engine/scene/Essentials.h"
#include "game/shop/loadout/PlayerStoreProfile.h"
#include "game/shop/loadout/StuffHelper.h"
#include "game/shop/loadout/StuffManager.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(CharacterRagdollSetup);

void CharacterRagdollSetup::OnCreate() {
    stuffHelper = Find<Items::StuffHelper>();
}

void CharacterRagdollSetup::OnEnable() {
    StartRoutine(Dress());
}

Routine CharacterRagdollSetup::Dress() {
    // `OnEnable` starts this anew each time, so a ragdoll that is used again takes the loadout of
    // that moment.
    co_await EndOfFrame();
    Items::StuffManager::Instance()->UpdateClothes(stuffHelper, &Shop::PlayerStoreProfile::CurrentLoadout);
}

}  // namespace Game::Character
