/*
 * Holds four small components that share no state: a weapon panel that pauses the game, an object
 * that moves itself under the combo meter, a switcher of beams, and the frame for a bonus's
 * description.
 */
#include "game/shop/views/SmallShopViews.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"
#include "game/app/Manager.h"
#include "game/app/UIGame.h"
#include "game/character/player/Player.h"
#include "game/combat/combos/ComboManager.h"
#include "game/core/utilities/Utils.h"
#include "game/services/ads/AdsUnitKeys.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Shop {

REGISTER_CLASS(ChooseWeaponPanel);

void ChooseWeaponPanel::Describe(TypeBuilder<ChooseWeaponPanel>& type) {
    type.Method("OpenPanel", &ChooseWeaponPanel::OpenPanel);
    type.Method("ClosePanel", &ChooseWeaponPanel::ClosePanel);
}

void ChooseWeaponPanel::OpenPanel() {
    const auto interactions = Character::PlayerInteractionsManager::Instance();
    // Refuses before anything has changed, so a refused call leaves the panel closed and the game
    // unpaused.
    if (interactions->inVehicle || interactions->Player()->CurrentRagdoll()) {
        return;
    }
    GetObject().SetActive(true);
    UI::UIGame::Instance()->Pause();
    // Asked for after the pause, so the game is already halted if an ad comes up.
    Manager::Instance()->ShowInterstitialAdDefault(AdsUnitKeys::interstitialID(), "pause_choose_weapon");
}

void ChooseWeaponPanel::ClosePanel() {
    GetObject().SetActive(false);
    UI::UIGame::Instance()->Resume();
}

REGISTER_CLASS(CombosPlaceholder);

void CombosPlaceholder::OnStart() {
    // Without a combo manager the object keeps the parent it has.
    if (const auto combos = Weapons::ComboManager::Instance()) {
        GetTransform().SetParent(combos->GetTransform());
    }
}

REGISTER_CLASS(BeamSelector);

void BeamSelector::Describe(TypeBuilder<BeamSelector>& type) {
    type.Field("prefabs", &BeamSelector::prefabs);
    type.Method("CreateBeam", &BeamSelector::CreateBeam);
    type.Method("Show", &BeamSelector::Show);
    type.Method("Hide", &BeamSelector::Hide);
}

void BeamSelector::CreateBeam(int index) {
    // The old beam goes first, so that the selector does not leave earlier beams behind. The index
    // must lie within prefabs.
    if (beam) {
        Destroy(beam);
    }
    beam = Instantiate(*prefabs[index]);
}

void BeamSelector::PlayState(const char* state) {
    // Show and Hide do nothing until CreateBeam has made a beam.
    if (beam) {
        beam->Find<Animator>()->Play(state);
    }
}

REGISTER_CLASS(BonusInfoPanelManager);

void BonusInfoPanelManager::Describe(TypeBuilder<BonusInfoPanelManager>& type) {
    type.Field("InfoPrimitivePrefab", &BonusInfoPanelManager::InfoPrimitivePrefab);
    type.Field("GetBonusButton", &BonusInfoPanelManager::GetBonusButton);
    type.Field("ContentContainer", &BonusInfoPanelManager::ContentContainer);
}

Ref<BonusInfoPanelManager> BonusInfoPanelManager::Instance() {
    // A found panel is kept for later calls, while a search that finds none is repeated at the
    // next call.
    if (!instance) {
        instance = FindInScene<BonusInfoPanelManager>();
    }
    return instance;
}

void BonusInfoPanelManager::ShowInfo(const OrderedMap<std::string, Ref<Sprite>>&, bool) {
    ExtensionMethods::DestroyChildrens(ContentContainer->GetTransform());
}

}  // namespace Game::Shop
