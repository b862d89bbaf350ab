#pragma once

#include "game/shop/exchange/RankViewController.h"

namespace Game::Character {
class LevelManager;
}

namespace Game::Items {
class GameItemBonus;
}

namespace Game::UI {

/// Sells the next VIP level, as an item of the catalogue.
class VipViewController final : public RankViewController {
public:
    static void Describe(Engine::TypeBuilder<VipViewController>& type);

    Engine::List<Engine::Ref<Items::GameItemBonus>> m_VipsGameItems;  ///< by the level that each sells

protected:
    Character::PlayerInfoType Rank() const override { return Character::PlayerInfoType::VipLvL; }
    Offer OfferFor(int level) const override;
    void Purchase(int level) override;
    void ShowBenefits(VipLevelView& view, int level) const override;
    Engine::List<Engine::Ref<Shop::ShopItem>> UnlockedAt(int level) const override;
};

/// Sells the experience of one whole level.
class LevelViewController final : public RankViewController {
public:
    static void Describe(Engine::TypeBuilder<LevelViewController>& type);

    bool m_InGemCost = false;  ///< the price is in gems rather than money
    int m_ExpCost = 1;         ///< the price of one point of experience

    bool CanBuyUpgarde(long long cost) const;

protected:
    void Init() override;
    bool HasManagers() const override;
    Character::PlayerInfoType Rank() const override { return Character::PlayerInfoType::LvL; }
    Offer OfferFor(int level) const override;
    void Purchase(int level) override;
    void ShowBenefits(VipLevelView& view, int level) const override;
    Engine::List<Engine::Ref<Shop::ShopItem>> UnlockedAt(int level) const override;

private:
    Character::PlayerInfoType Currency() const;

    Engine::Ref<Character::LevelManager> m_LevelManager;
};

}  // namespace Game::UI
