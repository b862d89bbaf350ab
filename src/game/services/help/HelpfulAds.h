#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/services/help/HelpfullAdsType.h"

namespace Game::GlobalComponent::HelpfulAdverts {

/// One kind of help that a rewarded video buys.
class HelpfulAds : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HelpfulAds>& type);

    std::string Message;  ///< the question put to the player

    virtual HelpfullAdsType HelpType() const { return HelpfullAdsType::None; }
    /// What the player is asked: the message, with whatever this offer fills into it.
    virtual std::string Question() const { return Message; }
    virtual void HelpAccepted() {}
};

class HealingAds final : public HelpfulAds {
public:
    static void Describe(Engine::TypeBuilder<HealingAds>& type);

    float HealProcent = 0.25f;  ///< share of full health

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Heal; }
    void HelpAccepted() override;
};

class TimeAds final : public HelpfulAds {
public:
    static void Describe(Engine::TypeBuilder<TimeAds>& type);

    float ProcentTime = 0.25f;  ///< share of the quest's whole time

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Time; }
    void HelpAccepted() override;
};

class SecondBreathAds final : public HelpfulAds {
public:
    static void Describe(Engine::TypeBuilder<SecondBreathAds>& type);

    float RecoveryProcent = 0.5f;  ///< share of full stamina

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Stamina; }
    void HelpAccepted() override;
};

/// For the vehicle that the player drove last.
class RepairAds final : public HelpfulAds {
public:
    static void Describe(Engine::TypeBuilder<RepairAds>& type);

    float RepairProcent = 0.5f;  ///< share of its full health

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::VehicleRepair; }
    void HelpAccepted() override;
};

class MoneyAds final : public HelpfulAds {
public:
    static void Describe(Engine::TypeBuilder<MoneyAds>& type);

    HelpfullAdsType AdsType = HelpfullAdsType::Money;
    int AddedMoney = 300;
    bool ByGems = false;

    HelpfullAdsType HelpType() const override { return AdsType; }
    void HelpAccepted() override;
};

/// For the weapon in hand.
class AmmoAds final : public HelpfulAds {
public:
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ammo; }
    void HelpAccepted() override;
};

/// The one who asks does the reviving, and tells the price that the video waives: its message names it where it reads
/// "{price}".
class RessurectAds final : public HelpfulAds {
public:
    int Price = 0;  ///< what this revival costs without the video

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ressurect; }
    std::string Question() const override;
};

}  // namespace Game::GlobalComponent::HelpfulAdverts
