/*
 * Turns the hero's super powers on and off. In most classes Enable and Disable lead to one Switch,
 * which sets flags on the hero's Player or AnimationController and shows or hides the power's
 * button. The items hold only settings: whether a power is on is recorded in the hero, not here.
 */
#include "game/shop/items/GameItemAbility.h"

#include "engine/scene/Essentials.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/powers/SuperKick.h"
#include "game/shop/items/GameItemSkin.h"

using namespace Engine;

namespace Game::Items {

namespace {

// Fetches the hero anew for each use instead of keeping a reference, so a switch acts on whichever
// Player the manager holds at that moment. The manager and its Player must exist by then.
Character::Player& HeroInPlay() {
    return *Character::PlayerManager::Instance()->Player;
}

// Needs the manager and its AnimationController to exist, in the same way.
Character::AnimationController& HeroMovement() {
    return *Character::PlayerManager::Instance()->AnimationController;
}

/// Only a scene with controls gives the items their buttons.
void ShowAbilityButton(Ref<SceneObject> button, bool isShown) {
    if (button) {
        button->SetActive(isShown);
    }
}

}  // namespace

REGISTER_CLASS(GameItemAbility);

void GameItemAbility::Describe(TypeBuilder<GameItemAbility>& type) {
    type.Inherits<GameItem>();
    type.Field("RelatedSkins", &GameItemAbility::RelatedSkins);
    type.Field("IsActive", &GameItemAbility::IsActive);
    // Both methods are virtual, so calling them through the base class runs the switch of the
    // actual power.
    type.Method("Enable", &GameItemAbility::Enable);
    type.Method("Disable", &GameItemAbility::Disable);
}

REGISTER_CLASS(GameItemFly);

void GameItemFly::Describe(TypeBuilder<GameItemFly>& type) {
    type.Inherits<GameItemAbility>();
    type.Field("FlyButton", &GameItemFly::FlyButton);
    type.Field("ExplosionInvulnerInFly", &GameItemFly::ExplosionInvulnerInFly);
    type.Field("CollisionInvulnerInFly", &GameItemFly::CollisionInvulnerInFly);
}

void GameItemFly::Disable() {
    // The flag is cleared before the resets, so they run with the power already off. They also run
    // for the two protection variants, because Disable does not distinguish between them.
    Switch(false);
    HeroMovement().Reset();
    HeroInPlay().ResetMoveState();
}

void GameItemFly::Switch(bool isOn) {
    // The flags are tested in order and exclude each other: an item with both set controls only
    // the explosion protection. UseSuperFly and the button change only when neither is set.
    if (ExplosionInvulnerInFly) {
        HeroMovement().SetExplosionInvulStatus(isOn);
    } else if (CollisionInvulnerInFly) {
        HeroMovement().SetCollisionInvulStatus(isOn);
    } else {
        HeroMovement().UseSuperFly = isOn;
        ShowAbilityButton(FlyButton, isOn);
    }
}

REGISTER_CLASS(GameItemRope);

void GameItemRope::Describe(TypeBuilder<GameItemRope>& type) {
    type.Inherits<GameItemAbility>();
    type.Field("ShotRopeButton", &GameItemRope::ShotRopeButton);
    type.Field("UseInFly", &GameItemRope::UseInFly);
}

void GameItemRope::Switch(bool isOn) {
    // The flying variant leaves useRope and the button alone, so the basic rope is controlled only
    // by an item without UseInFly.
    if (UseInFly) {
        HeroMovement().UseRopeWhileFlying = isOn;
    } else {
        HeroMovement().useRope = isOn;
        ShowAbilityButton(ShotRopeButton, isOn);
    }
}

REGISTER_CLASS(GameItemSuperKick);

void GameItemSuperKick::Describe(TypeBuilder<GameItemSuperKick>& type) {
    type.Inherits<GameItemAbility>();
    type.Field("KickButton", &GameItemSuperKick::KickButton);
}

void GameItemSuperKick::Switch(bool isOn) {
    // A character that stands in for the hero may have no kick.
    if (const auto kick = HeroInPlay().FindInChildren<Character::SuperKick>(Inactive::Include)) {
        // The search includes inactive objects, so the kick can be found while its object is
        // switched off.
        kick->SetEnabled(isOn);
        // The kick takes the item's shop name, whether it is being turned on or off.
        kick->Name = ShopVariables.Name;
    }
    // The button follows the switch even if no kick was found.
    ShowAbilityButton(KickButton, isOn);
}

REGISTER_CLASS(GameItemSuperLanding);

void GameItemSuperLanding::Describe(TypeBuilder<GameItemSuperLanding>& type) {
    type.Inherits<GameItemAbility>();
    type.Field("SuperLandingExplosion", &GameItemSuperLanding::SuperLandingExplosion);
}

void GameItemSuperLanding::Switch(bool isOn) {
    if (SuperLandingExplosion) {
        HeroInPlay().UseSuperLandingExplosion = isOn;
    } else {
        HeroMovement().useSuperheroLandings = isOn;
        // Called after the flag has changed, so that the player's fall handling is updated with
        // the new value in place.
        HeroInPlay().UpdateOnFallImpact();
    }
}

REGISTER_CLASS(GameItemWallClimb);

void GameItemWallClimb::Enable() {
    HeroMovement().EnableClimbWalls = true;
}

void GameItemWallClimb::Disable() {
    HeroMovement().EnableClimbWalls = false;
    // Only switching off resets the movement, and it does so once climbing is no longer allowed.
    HeroMovement().Reset();
}

}  // namespace Game::Items
