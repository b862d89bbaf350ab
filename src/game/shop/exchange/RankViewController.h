#pragma once

#include "engine/scene/Component.h"
#include "game/character/progress/PlayerInfoType.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Game::Character {
class PlayerInfoManager;
}

namespace Game::Shop {
class ShopItem;
class ShopManager;
}  // namespace Game::Shop

namespace Game::UI {

class GameItemView;

/// The card of one level.
class VipLevelView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<VipLevelView>& type);

    Engine::Ref<Engine::Label> m_VipLevelLabel;
    Engine::Ref<Engine::Label> m_MoneyBonusLabel;
    Engine::Ref<Engine::Label> m_ExpBonusLabel;
    Engine::Ref<Engine::SceneObject> m_UnlockedItemsHolder;
    Engine::Ref<Engine::Transform> m_UnlockedItemsContent;

    void SetVipLevel(std::string text);
    void SetMoneyBonus(std::string text);
    void SetExpBonus(std::string text);
    void ActivateUnlockItem(bool isShown);
    Engine::Ref<Engine::Transform> GetUnlockItemsContent() const { return m_UnlockedItemsContent; }
};

/// What the panels that sell the next VIP level and the next player level share: cards for this level and the two
/// after it, what the next one unlocks, and its price.
class RankViewController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RankViewController>& type);

    Engine::Ref<Engine::SceneObject> m_VipRaisePanel;
    Engine::Ref<Engine::SceneObject> m_VipMaxPanel;  ///< in its place at the highest level
    Engine::Ref<Engine::SceneObject> m_UpgradeButtonHolder;
    Engine::Ref<Engine::Button> m_UpgradeButton;
    Engine::Ref<Engine::Label> m_UpgradeCostLabel;
    std::string m_GemIconId;  ///< one of these stands behind the cost
    std::string m_MoneyIconId;
    Engine::Ref<VipLevelView> m_CurrentVipView;
    Engine::Ref<VipLevelView> m_NextVipView;
    Engine::Ref<VipLevelView> m_AfterNextVipView;
    Engine::Ref<GameItemView> m_GameItemViewObject;  ///< a template

    /// Buys the next level, if there is one and the player can pay.
    void Upgrade();

protected:
    struct Offer {
        long long Cost = 0;
        bool IsInGems = false;
        bool IsAffordable = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Takes the managers that the panel reads; a scene may lack them.
    virtual void Init();
    virtual bool HasManagers() const;
    virtual Character::PlayerInfoType Rank() const = 0;
    virtual Offer OfferFor(int level) const = 0;
    virtual void Purchase(int level) = 0;
    virtual void ShowBenefits(VipLevelView& view, int level) const = 0;
    virtual Engine::List<Engine::Ref<Shop::ShopItem>> UnlockedAt(int level) const = 0;

    Engine::Ref<Character::PlayerInfoManager> m_PlayerInfoManager;
    Engine::Ref<Shop::ShopManager> m_ShopManager;

private:
    int CurrentLevel() const;
    int HighestLevel() const;
    void SetupViews();
    void FillVipView(VipLevelView& view, int level) const;
    void ShowUnlockedItems(int level) const;
};

}  // namespace Game::UI
