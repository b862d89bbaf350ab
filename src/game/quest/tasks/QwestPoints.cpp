#include "game/quest/tasks/QwestPoints.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/Essentials.h"
#include "engine/storage/Preferences.h"
#include "game/app/GameMode.h"
#include "game/app/Manager.h"
#include "game/app/tutorial/PopupTutorial.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/sensors/CharacterSensor.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/slots/WeaponController.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/saved/DataManager.h"
#include "game/pickups/feed/InGameLogManager.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/tasks/BaseTask.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/ItemsManager.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Quests {

namespace {

bool IsHeroAtTheWheel(const Collider& collider) {
    return collider.Find<Character::CharacterSource>() &&
           Character::PlayerInteractionsManager::Instance()->IsDrivingAVehicle();
}

constexpr int GiftGunId = 7016080;

/// Says which rounds came and, when the hero has the gift gun, that they are for it: a bare count reads as ammunition
/// for whatever is in his hands.
void AnnounceGiftRounds(const Items::GameItem& ammunition, int amount) {
    const Ref<Items::GameItem> gun = Items::ItemsManager::Instance()->GetItem(GiftGunId);
    const std::string text = gun && Shop::ShopManager::BoughtAlredy(gun)
                                 ? fmt::format("+{} rounds for the {}", amount, gun->ShopVariables.Name)
                                 : fmt::format("+{} {}", amount, ammunition.ShopVariables.Name);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::Item, text);
}

/// The story's first drive ends in a fight, for which the hero gets his gift gun loaded and drawn.
void ReadyGiftGun() {
    constexpr int GiftAmmunitionId = 7032086;
    constexpr int GiftStacks = 2;
    constexpr int GiftGunSlot = 3;
    const Ref<Items::GameItem> ammunition = Items::ItemsManager::Instance()->GetItem(GiftAmmunitionId);
    for (int stack = 0; stack < GiftStacks; ++stack) {
        Shop::ShopManager::Instance()->Give(ammunition);
    }
    if (ammunition) {
        AnnounceGiftRounds(*ammunition, GiftStacks * ammunition->ShopVariables.PerStackAmount);
    }
    Weapons::WeaponController& weapons = *Character::PlayerManager::Instance()->WeaponController;
    weapons.ChooseSlot(GiftGunSlot);
    if (const Ref<Weapons::RangedWeapon> gun = weapons.CurrentWeapon().As<Weapons::RangedWeapon>()) {
        gun->BindAmmoContainer(Weapons::AmmoManager::Instance()->GetContainer(gun->AmmoType));
    }
}

void TeachGettingOut() {
    GameInfoPrefs& progress = DataManager::Instance()->GameInfoPrefs();
    if (progress.isStartTutorialGetOutDrive || progress.isTutorialGetOutDriveComplete) {
        return;
    }
    // The lesson stops the game until the button is pressed, so it waits for a ride that has one.
    const Ref<Transform> button = GameMode::Instance->objButtonGetOutDriver;
    if (!button->Parent()->GetObject().IsActive() ||
        !Character::PlayerInteractionsManager::Instance()->IsPossibleGetOut()) {
        return;
    }
    // The rounds and the record that the lesson has begun are one write: a lesson that paid does not pay again.
    Preferences::Group([&progress] {
        ReadyGiftGun();
        progress.SetTutorialGetOutDriveStart();
        DataManager::Instance()->StoreRecord();
    });
    Character::PlayerInteractionsManager::Instance()->LastDrivableVehicle->Stop();
    button->GetObject().SetActive(true);
    Manager::Instance()->ChangeTimeScale(true);
    PopupTutorial::Show(button, HandTutData{.showHand = true});
}

}  // namespace

void TaskPoint::Describe(TypeBuilder<TaskPoint>& type) {
    type.State("Task", &TaskPoint::Task);
}
REGISTER_CLASS(TaskPoint);

REGISTER_CLASS(QwestPoint);

void QwestPoint::OnTriggerEnter(Collider& other) {
    if (other.Find<Character::CharacterSensor>()) {
        Reach();
    } else if (IsHeroAtTheWheel(other)) {
        TeachGettingOut();
    }
}

void QwestPoint::Reach() {
    const Ref<BaseTask> task = Task;
    if (!task || !task->CanHearEvents()) {
        return;
    }
    // It goes back first, as the next task may take this very copy out of the pool.
    const Vector3 position = GetTransform().Position();
    PoolManager::Instance()->ReturnToPool(this);
    GameEventManager::Instance()->Event().PointReachedEvent(position, task);
}

void QwestVehiclePoint::Describe(TypeBuilder<QwestVehiclePoint>& type) {
    type.Inherits<TaskPoint>();
    type.Field("Ring", &QwestVehiclePoint::Ring);
}
REGISTER_CLASS(QwestVehiclePoint);

void QwestVehiclePoint::SetRadius(float radius) {
    Find<SphereCollider>()->SetRadius(radius);
    if (Ring) {
        Ring->SetLocalScale({radius, Ring->LocalScale().y, radius});
    }
}

void QwestVehiclePoint::OnTriggerEnter(Collider& other) {
    if (IsHeroAtTheWheel(other)) {
        const auto vehicle = Character::PlayerInteractionsManager::Instance()->LastDrivableVehicle;
        GameEventManager::Instance()->Event().PointReachedByVehicleEvent(GetTransform().Position(), Task, vehicle);
    }
}

}  // namespace Game::Quests
