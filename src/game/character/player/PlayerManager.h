#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Game::Cameras {
class CameraMode;
}

namespace Game::Items {
class StuffHelper;
}

namespace Game::Weapons {
class WeaponController;
}

namespace Game::Character {

class AnimationController;
class HitEntity;
class Player;
class PlayerSetuperHelper;

/// Owns the hero. It finds him in the scene and initialises him, keeps his ragdoll, and swaps him for another
/// character and back.
class PlayerManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayerManager>& type);

    /// None in a scene without one.
    static Engine::Ref<PlayerManager> Instance();

    Engine::LayerMask PlayerSignlineMask;  ///< what blocks the sight of the hero
    float PlayerSignlineRadius = 50.0f;    ///< metres

    // The hero in play.
    Engine::Ref<Character::Player> Player;
    Engine::Ref<Weapons::WeaponController> WeaponController;
    Engine::Ref<Character::AnimationController> AnimationController;
    Engine::Ref<Items::StuffHelper> CurrentStuffHelper;

    // The hero of the scene, who waits while another character is in play.
    Engine::Ref<Character::Player> DefaulPlayer() const;
    Engine::Ref<Weapons::WeaponController> DefaultWeaponController() const;
    Engine::Ref<Character::AnimationController> DefaulAnimationController() const;
    Engine::Ref<Items::StuffHelper> DefaultStuffHelper() const;
    Engine::Ref<Items::StuffHelper> DefaultRagdollStuffHelper() const;
    Engine::Ref<PlayerSetuperHelper> GetDefaultHelper();

    /// What enemies aim at: the driver while he drives, his ragdoll while he lies, else himself.
    Engine::Ref<HitEntity> PlayerAsTarget() const;
    Engine::Ref<Engine::SceneObject> PlayerRagdoll();

    bool PlayerIsDefault() const { return Player == DefaulPlayer(); }
    bool IsOriginalPlayer() const { return currPlayerInstance == defaultPlayerInstance; }
    bool IsGettingInOrOut() const;
    bool WeaponIsRecharging() const;

    // Whether nothing stands between the hero and the target: from foot to foot, or from aim point to aim point for
    // as far as the distance reaches.
    bool OnPlayerSignline(const Engine::Transform& target) const;
    bool OnPlayerSignline(const HitEntity& target) const { return OnPlayerSignline(target, PlayerSignlineRadius); }
    bool OnPlayerSignline(const HitEntity& target, float maxDistance) const;

    void SetDefualtPlayer();

    /// Puts a copy of the template in the hero's place.
    void SwitchPlayer(Engine::Ref<Engine::SceneObject> newPlayerPrefab);
    void ResetPlayer();

protected:
    void OnCreate() override;

private:
    void Adopt(const PlayerSetuperHelper& setup);
    void StandHeroOnHisFeet();
    void RetireHero();
    void HandOverTo(PlayerSetuperHelper& setup, Engine::Ref<Cameras::CameraMode> startMode);

    static inline Engine::Ref<PlayerManager> instance;

    Engine::Ref<Engine::SceneObject> defaultPlayerInstance;
    Engine::Ref<PlayerSetuperHelper> defaultHelper;
    Engine::Ref<Engine::SceneObject> defaultRagdollInstance;
    Engine::Ref<Cameras::CameraMode> defaulCameraMode;
    Engine::Ref<Engine::SceneObject> currPlayerInstance;
    Engine::Ref<Engine::SceneObject> playerRagdollInstance;
};

/// Tries the swap of heroes by hand.
class PlayerSwitchTest final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayerSwitchTest>& type);

    Engine::Ref<Engine::SceneObject> NewPlayerPref;
    bool testStart = false;  ///< marks for whoever sets the test up; `StartTest` and `StopTest` do the work
    bool testStop = false;

    void StartTest() { PlayerManager::Instance()->SwitchPlayer(NewPlayerPref); }
    void StopTest() { PlayerManager::Instance()->ResetPlayer(); }
};

}  // namespace Game::Character
