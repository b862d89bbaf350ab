#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class AnimationClip;
class SoundClip;
class SoundSource;
}  // namespace Engine

namespace Game::Mission::Boss {

class BossAnimationController;
class BossManager;
class ShotWeapon;

/// One attack of a boss.
class BossWeapon : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BossWeapon>& type);

    Engine::Ref<Engine::AnimationClip> weaponAnimationClip;  ///< see `BossAnimationController` for its events
    Engine::Ref<Engine::SoundClip> weaponShotClip;

    virtual bool IsReady() const = 0;
    virtual void Shot(float damageMultiplier, BossManager& boss) = 0;
};

/// Lets loose a copy of a projectile, which decides what kind of attack it is.
class Smash final : public BossWeapon {
public:
    static void Describe(Engine::TypeBuilder<Smash>& type);

    float reloadTime = 1.0f;  ///< seconds from the blow
    Engine::Ref<ShotWeapon> m_ShotPrefab;
    Engine::Ref<Engine::Transform> m_ShotPosition;

    bool IsReady() const override;
    void Shot(float damageMultiplier, BossManager& boss) override;

private:
    float readyTime = 0.0f;
};

/// A boss's arsenal.
class BossShooting final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BossShooting>& type);

    Engine::Ref<BossAnimationController> m_AnimationController;
    Engine::Ref<BossManager> manager;
    Engine::List<Engine::Ref<BossWeapon>> weapons;
    Engine::Ref<Engine::SoundSource> m_ShootingAudio;

    /// Begins that weapon's attack, if it is ready and no attack is under way.
    void Atack(int weaponIndex);

private:
    void Fire(BossWeapon& weapon) const;
};

}  // namespace Game::Mission::Boss
