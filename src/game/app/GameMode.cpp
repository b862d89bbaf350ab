#include "game/app/GameMode.h"

#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "engine/storage/Preferences.h"
#include "game/app/Manager.h"
#include "game/app/Rewards.h"
#include "game/app/popups/PopupFreeGem.h"
#include "game/app/spin/PopupSpin.h"
#include "game/camera/CameraManager.h"
#include "game/character/player/Player.h"
#include "game/core/quality/QualityManager.h"
#include "game/core/saved/DataManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/GameItem.h"
#include "game/shop/items/ItemsManager.h"
#include "game/shop/loadout/NewWeaponNews.h"

using namespace Engine;

namespace Game {

namespace {

constexpr float LowStaminaShare = 0.9f;
constexpr int GiftGunId = 7016080;
constexpr int GiftAmmunitionId = 7032086;

}  // namespace

REGISTER_CLASS(GameMode);

void GameMode::Describe(TypeBuilder<GameMode>& type) {
    type.Field("fireEffect", &GameMode::fireEffect);
    type.Field("objButtonGetOutDriver", &GameMode::objButtonGetOutDriver);
    type.Field("objButtonAddStamina", &GameMode::objButtonAddStamina);
    type.Field("player", &GameMode::player);
    type.Method("ButtonAddStamina", &GameMode::ButtonAddStamina);
    type.Method("ButtonSpin", &GameMode::ButtonSpin);
    type.Method("ButtonFreeGem", &GameMode::ButtonFreeGem);
}

void GameMode::OnStart() {
    QualityManager::ChangeQuality(QualityLvls::High, true);
    stamina = player->stats.stamina->Max * LowStaminaShare;
    const DataManager& data = *DataManager::Instance();
    // The first run gives it at each entry. A first run that ended before the city was entered (the daily claim on
    // the menu stores the record at once) leaves it owed, and the next entry gives it once.
    const bool isFirstRun = data.isNextDay && data.DayPrefs().day == 0;
    if (isFirstRun || data.DayPrefs().isFirstDayGiftOwed) {
        GiveGift();
    }
}

void GameMode::GiveGift() {
    // The record of the day is written with the gift: were it left for a later save, a game killed before that would
    // start again owing the gift, or as the first run, and give it twice.
    Preferences::Group([] {
        for (const int id : {GiftGunId, GiftAmmunitionId}) {
            Shop::ShopManager::Instance()->Give(Items::ItemsManager::Instance()->GetItem(id));
        }
        DataManager::Instance()->DayPrefs().isFirstDayGiftOwed = false;
        DataManager::Instance()->StoreRecord();
    });
    AnnounceGift();
}

void GameMode::AnnounceGift() {
    // The gift goes into a slot without being drawn, so the player is told where to find it, once: beside the weapon
    // button, which leads there.
    const Ref<Items::GameItem> gun = Items::ItemsManager::Instance()->GetItem(GiftGunId);
    const Ref<Items::GameItem> ammunition = Items::ItemsManager::Instance()->GetItem(GiftAmmunitionId);
    if (!gun || !ammunition) {
        return;
    }
    Shop::NewWeaponNews::Announce(fmt::format("<icon=redeem> A gift in your weapons: {} and {} rounds",
                                              gun->ShopVariables.Name, ammunition->ShopVariables.PerStackAmount),
                                  GiftGunId);
}

void GameMode::OnAfterFrame() {
    Cameras::CameraManager::Instance()->ViewCamera->FarClip = QualityManager::HighQualityClipPlane;
    StaminaProcessing();
}

void GameMode::StaminaProcessing() {
    objButtonAddStamina->SetActive(player->stats.stamina->Current <= stamina);
}

void GameMode::ButtonAddStamina() {
    Rewards::ForVideo(*this, [this] { player->BuffFullStamina(); });
}

void GameMode::ButtonSpin() {
    Manager::Instance()->ChangeTimeScale(true);
    PopupSpin::Show([] { Manager::Instance()->ChangeTimeScale(false); });
}

void GameMode::ButtonFreeGem() {
    Rewards::ForVideo(*this, [] { PopupFreeGem::Reward(true); });
}

}  // namespace Game
