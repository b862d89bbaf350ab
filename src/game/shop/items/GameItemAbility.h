#pragma once

#include "game/shop/items/GameItem.h"

namespace Game::Items {

class GameItemSkin;

/// A super power. Its switches act on the current hero.
class GameItemAbility : public GameItem {
public:
    static void Describe(Engine::TypeBuilder<GameItemAbility>& type);

    Engine::List<Engine::Ref<GameItemSkin>> RelatedSkins;  ///< put on with it
    bool IsActive = false;                                 ///< belongs in the active slots rather than the passive

    virtual void Enable() {}
    virtual void Disable() {}

    bool SameParametrWithOther(const ItemParameters&) const override { return true; }
};

/// Flight; or, with one of its flags, only a protection while flying.
class GameItemFly final : public GameItemAbility {
public:
    static void Describe(Engine::TypeBuilder<GameItemFly>& type);

    Engine::Ref<Engine::SceneObject> FlyButton;
    bool ExplosionInvulnerInFly = false;
    bool CollisionInvulnerInFly = false;

    void Enable() override { Switch(true); }
    void Disable() override;

private:
    void Switch(bool isOn);
};

/// The rope; or, with `UseInFly`, only its use while flying.
class GameItemRope final : public GameItemAbility {
public:
    static void Describe(Engine::TypeBuilder<GameItemRope>& type);

    Engine::Ref<Engine::SceneObject> ShotRopeButton;
    bool UseInFly = false;

    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

private:
    void Switch(bool isOn);
};

class GameItemSuperKick final : public GameItemAbility {
public:
    static void Describe(Engine::TypeBuilder<GameItemSuperKick>& type);

    Engine::Ref<Engine::SceneObject> KickButton;

    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

private:
    void Switch(bool isOn);
};

/// Landing unhurt from any height; or, with `SuperLandingExplosion`, only the shock of such a landing.
class GameItemSuperLanding final : public GameItemAbility {
public:
    static void Describe(Engine::TypeBuilder<GameItemSuperLanding>& type);

    bool SuperLandingExplosion = false;

    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

private:
    void Switch(bool isOn);
};

class GameItemWallClimb final : public GameItemAbility {
public:
    void Enable() override;
    void Disable() override;
};

}  // namespace Game::Items
