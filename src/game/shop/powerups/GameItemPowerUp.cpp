/*
 * Runs two clocks for a power-up: physics steps use up its remaining seconds while it is active
 * and not paused, and a stored start time measures the cool-down. Activation enters the item in
 * the shared `StuffManager::ActivePowerUps`; running out goes through the virtual `Deactivate`,
 * which takes it off that list and starts the cool-down. Both values are written to the profile
 * when they change, and `UpdateItem` reads them back. The player changer extends both switches
 * with a swap of the player's character, and turns off any other changer first.
 */
#include "game/shop/powerups/GameItemPowerUp.h"

#include "engine/base/WallClock.h"
#include "engine/physics/Queries.h"
#include "engine/scene/Essentials.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/profile/BaseProfile.h"
#include "game/services/time/TimeManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/GameItemAbility.h"
#include "game/shop/items/ItemsManager.h"
#include "game/shop/loadout/PlayerAbilityManager.h"
#include "game/shop/loadout/StuffManager.h"

using namespace Engine;

namespace Game::Items {

using Character::PlayerManager;

/// Abilities that were put on or taken off while a stand-in played were switched on the stand-in.
static void RestoreHeroAbilities() {
    using Character::PlayerAbilityManager;
    for (const auto& [id, item] : ItemsManager::Instance()->Items) {
        const auto ability = item.As<GameItemAbility>();
        // Covers abilities that were taken off during the swap: the hero would otherwise come back
        // with them still on. Those that are added now are enabled together afterwards.
        if (ability && Shop::ShopManager::BoughtAlredy(item) && !PlayerAbilityManager::IsAbilityAdded(ability)) {
            ability->Disable();
        }
    }
    PlayerAbilityManager::EnableEbilities();
}

REGISTER_CLASS(GameItemPowerUp);

void GameItemPowerUp::Describe(TypeBuilder<GameItemPowerUp>& type) {
    type.Inherits<GameItem>();
    type.Field("Duration", &GameItemPowerUp::Duration);
    type.Field("Cooldawn", &GameItemPowerUp::Cooldawn);
    type.State("Paused", &GameItemPowerUp::Paused);
    type.State("isActive", &GameItemPowerUp::isActive);
    type.State("RemainingDuration", &GameItemPowerUp::RemainingDuration);
    type.State("RemainingCooldawn", &GameItemPowerUp::RemainingCooldawn);
    type.Method("UpdateItem", &GameItemPowerUp::UpdateItem);
}

void GameItemPowerUp::OnCreate() {
    // The menu has a catalogue but no shop.
    if (const Ref<Shop::ShopManager> shop = Shop::ShopManager::Instance()) {
        shop->ShopOpeningEvent.Connect(this, &GameItemPowerUp::Pause);
        shop->ShopCloseningEvent.Connect(this, &GameItemPowerUp::Continue);
    }
}

std::string GameItemPowerUp::DurationKey() const {
    return fmt::format("{}{}", durationStorePrefix, ID);
}

std::string GameItemPowerUp::CooldownKey() const {
    return fmt::format("{}{}", cdStartStorePrefix, ID);
}

// With the default `Duration` of 60, a value of 3 from the shop gives 180 seconds.
int GameItemPowerUp::FullDuration() const {
    return Duration * Shop::ShopManager::GetBIValue(*this);
}

bool GameItemPowerUp::IsCoolingDown() const {
    return TimeManager::OnCoolDown(cdStartTime, Cooldawn);
}

// Time left over counts more than the cool-down, so an item that was switched off early can be
// switched on again at once.
bool GameItemPowerUp::CanBeEquiped() const {
    return RemainingDuration > 0 || !IsCoolingDown();
}

void GameItemPowerUp::UpdateItem() {
    if (!Shop::ShopManager::BoughtAlredy(this)) {
        return;
    }
    // The start time has to be read before the lines below, which measure the cool-down from it.
    cdStartTime = BaseProfile::ResolveValue<std::int64_t>(CooldownKey(), 0);
    RemainingDuration = BaseProfile::ResolveValue(DurationKey(), 0);
    RemainingCooldawn = TimeManager::RemainingCooldawn(cdStartTime, Cooldawn);
    // A cool-down that began with the purchase can end while the item is on. Without the test of
    // `isActive`, each update would then refill the running item.
    if (!isActive && !IsCoolingDown()) {
        ResetDuration();
    }
}

void GameItemPowerUp::OnBuy() {
    ResetDuration();
    // Only so many ticks ago: the cool-down runs from the purchase, and the duration just granted is usable anyway.
    StartCooldown(WallClock::Now().ToFileTime() - Cooldawn);
}

// Sets the time and doesn't add to it, so whatever was left before is lost.
void GameItemPowerUp::ResetDuration() {
    RemainingDuration = FullDuration();
    BaseProfile::StoreValue(RemainingDuration, DurationKey());
}

// Stores the remaining duration along with the start, since `CanBeEquiped` weighs the two against
// each other.
void GameItemPowerUp::StartCooldown(std::int64_t start) {
    cdStartTime = start;
    Preferences::Group([this] {
        BaseProfile::StoreValue(cdStartTime, CooldownKey());
        BaseProfile::StoreValue(RemainingDuration, DurationKey());
    });
}

void GameItemPowerUp::Activate() {
    isActive = true;
    // Activating an item that is already on doesn't list it twice.
    StuffManager::ActivePowerUps.AddUnique(this);
}

void GameItemPowerUp::Deactivate() {
    // Only the first call after an activation counts, so a repeated one doesn't restart the
    // cool-down. The remaining duration is left alone: switched off at 40 seconds, the item keeps
    // 40.
    if (std::exchange(isActive, false)) {
        StartCooldown(WallClock::Now().ToFileTime());
        StuffManager::ActivePowerUps.Remove(this);
    }
}

void GameItemPowerUp::OnPhysicsStep() {
    if (!isActive || Paused) {
        return;
    }
    remainingUpdateCD -= Time::Delta();
    if (remainingUpdateCD <= 0.0f) {
        // Time is taken off in whole steps, which also limits writing to the profile to once in 3
        // seconds. A duration of 10 goes 7, 4, 1, -2 and so lasts about 12 seconds.
        remainingUpdateCD = updateCD;
        RemainingDuration -= updateCD;
        BaseProfile::StoreValue(RemainingDuration, DurationKey());
    }
    if (RemainingDuration <= 0) {
        Deactivate();
    }
}

REGISTER_CLASS(GameItemPlayerChanger);

void GameItemPlayerChanger::Describe(TypeBuilder<GameItemPlayerChanger>& type) {
    type.Inherits<GameItemPowerUp>();
    type.Field("NewPlayerPrefab", &GameItemPlayerChanger::NewPlayerPrefab);
    type.Field("ModelSizeVector", &GameItemPlayerChanger::ModelSizeVector);
}

bool GameItemPlayerChanger::CanBeEquiped() const {
    if (!GameItemPowerUp::CanBeEquiped()) {
        return false;
    }
    return isActive || (HasRoom() && !PlayerManager::Instance()->Player->IsDead());
}

bool GameItemPlayerChanger::HasRoom() const {
    constexpr float AboveGround = 0.05f;
    const Transform& hero = PlayerManager::Instance()->Player->GetTransform();
    const LayerMask obstacles = PlayerManager::Instance()->DefaulAnimationController()->ObstaclesLayerMask;
    // Raised by 5 centimetres, so that the sideways and forward rays don't run along the ground
    // that the hero stands on. All three rays follow his own axes and must be clear.
    const Vector3 foot = hero.Position() + Vector3::Up * AboveGround;
    return !Physics::Raycast({foot - hero.Right(), hero.Right()}, ModelSizeVector.x, obstacles) &&
           !Physics::Raycast({foot, hero.Up()}, ModelSizeVector.y, obstacles) &&
           !Physics::Raycast({foot - hero.Forward(), hero.Forward()}, ModelSizeVector.z, obstacles);
}

void GameItemPlayerChanger::Activate() {
    GameItemPowerUp::Activate();
    // Walks over a copy, because `Deactivate` removes entries from the list. It also resets the
    // player, so the other changers must be off before the switch below, or they would undo it.
    for (const Ref<GameItemPowerUp>& other : StuffManager::ActivePowerUps.Copy()) {
        if (other != this && other.Is<GameItemPlayerChanger>()) {
            other->Deactivate();
        }
    }
    PlayerManager::Instance()->SwitchPlayer(NewPlayerPrefab);
}

void GameItemPlayerChanger::Deactivate() {
    GameItemPowerUp::Deactivate();
    PlayerManager::Instance()->ResetPlayer();
    RestoreHeroAbilities();
}

// Compares the character only; the room that he needs plays no part.
bool GameItemPlayerChanger::SameParametrWithOther(const ItemParameters& values) const {
    return BeginsWith(values, Ref<const Object>(NewPlayerPrefab));
}

}  // namespace Game::Items
