#pragma once

#include "engine/scene/Component.h"
#include "game/character/WeaponKinds.h"

namespace Game::Character {
class GunSFX;
}

namespace Game::Weapons {

/// What all guns of a scene share: the muzzle flashes, the trace, and the panel from which the hero picks.
class WeaponManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<WeaponManager>& type);

    /// None in a scene without one.
    static Engine::Ref<WeaponManager> Instance() { return instance; }

    static constexpr float TracerDestroyTime = 1.0f;  ///< seconds; the one trace is moved, never destroyed

    Engine::Ref<Character::GunSFX> GunShotSfx;
    Engine::Ref<Character::GunSFX> LaserShotSfx;
    Engine::Ref<Character::GunSFX> AlternativeLaserShotSfx;
    bool DoFlash = true;
    float FlashDuration = 0.1f;  ///< seconds
    Engine::Ref<Engine::SceneObject> chooseWeaponPanel;

    void StartShootSFX(Engine::Ref<Engine::Transform> muzzle, ShotSFXType shotType);
    void StopShootSFX() { isFlashing = false; }

    /// Also takes the flashes back from wherever they were hung.
    void ResetShootSFX();
    Engine::Ref<Character::GunSFX> GetShotSFX(ShotSFXType shotType) const;

    /// All guns leave the same trace, whatever their tracer, from the muzzle along the direction for the length of
    /// the shot, or for the trace's own length where that is shorter.
    void StartTraceSfx(Engine::Ref<Engine::Transform> muzzle, Engine::Ref<Engine::SceneObject> tracer,
                       Engine::Vector3 direction, float length);

    /// Hides the panel and resumes the game.
    void CloseWeaponPanel();

protected:
    void OnCreate() override { instance = this; }
    void OnFrame() override;

private:
    static inline Engine::Ref<WeaponManager> instance;

    float flashTimeout = 0.0f;
    bool isFlashing = false;
};

}  // namespace Game::Weapons
