#pragma once

#include "game/shop/info/ShopInfoPanel.h"

// The info panels of the kinds that have more to tell than a name and a description.

namespace Engine {
class Slider;
}

namespace Game {
class StatView;
}

namespace Game::Character {
class StatIconList;
}

namespace Game::Items {
class GameItemPowerUp;
}

namespace Game::Shop {

class ShopInfoPanelAmmo final : public ShopInfoPanelDefault {
public:
    static void Describe(Engine::TypeBuilder<ShopInfoPanelAmmo>& type);

    Engine::Ref<Engine::Label> AmmoTypeText;
    Engine::Ref<Engine::Label> CurrAmmoAmountText;

    void ShowInfo(Engine::Ref<Items::GameItem> item) override;
};

/// Its bars compare a weapon with the best in the catalogue.
class ShopInfoPanelWeapons final : public ShopInfoPanelDefault {
public:
    static void Describe(Engine::TypeBuilder<ShopInfoPanelWeapons>& type);

    Engine::Ref<Engine::Slider> DamageSlider;
    Engine::Ref<Engine::Slider> AttackSpeedSlider;
    Engine::Ref<Engine::Label> DefenceIgnorenceText;
    Engine::Ref<Engine::Label> DamageTypeText;
    Engine::Ref<Engine::SceneObject> AmmoTypeContainer;  ///< these five only for a weapon that needs ammunition
    Engine::Ref<Engine::Label> AmmoTypeText;
    Engine::Ref<Engine::Picture> m_AmmoIcon;
    Engine::Ref<Engine::SceneObject> m_AmmoCount;
    Engine::Ref<Engine::Label> m_AmmoCountLabel;

    void ShowInfo(Engine::Ref<Items::GameItem> item) override;

protected:
    void OnFrame() override;

private:
    void ShowAmmoCount(Engine::Ref<Items::GameItem> item);

    float damage = 0.0f;
    float attackSpeed = 0.0f;  ///< attacks a second
};

class ShopInfoPanelVehicle final : public ShopInfoPanelDefault {
public:
    static void Describe(Engine::TypeBuilder<ShopInfoPanelVehicle>& type);

    Engine::Ref<Engine::Slider> m_MaxSpeedSlider;
    Engine::Ref<Engine::Slider> m_AccelerationSlider;

    void ShowInfo(Engine::Ref<Items::GameItem> item) override;

protected:
    void OnFrame() override;

private:
    float speed = 0.0f;
    float acceleration = 0.0f;
};

/// Has a row for each stat that the skin raises.
class ShopInfoPanelSkin final : public ShopInfoPanelDefault {
public:
    static void Describe(Engine::TypeBuilder<ShopInfoPanelSkin>& type);

    Engine::Ref<StatView> m_StatViewPrefab;
    Engine::Ref<Engine::Transform> m_StatViewHolder;
    Engine::Ref<Character::StatIconList> m_StatDefenitions;

    void ShowInfo(Engine::Ref<Items::GameItem> item) override;
};

class ShopInfoPanelPowerUp final : public ShopInfoPanel {
public:
    static void Describe(Engine::TypeBuilder<ShopInfoPanelPowerUp>& type);

    Engine::Ref<Engine::Slider> RemainingTimeSlider;
    Engine::Ref<Engine::Slider> RemainingCooldownSlider;
    /// The bars' figures in words, since a bar alone cannot tell "none owned" from "used up" or "rested".
    Engine::Ref<Engine::Label> RemainingTimeText;
    Engine::Ref<Engine::Label> RemainingCooldownText;

    void ShowInfo(Engine::Ref<Items::GameItem> item) override;

private:
    void ShowFigures(const Items::GameItemPowerUp& powerUp) const;
    /// Owned, its time used up and its cool-down still running.
    static bool IsResting(const Items::GameItemPowerUp& powerUp);
};

}  // namespace Game::Shop
