#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/DataAsset.h"
#include "game/character/progress/PlayerInfoType.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Game::Mission {

/// Something that a mission pays, with the line that promises it.
class MissionReward : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<MissionReward>& type);

    Engine::Ref<Engine::Sprite> icon;
    Engine::Color iconColor = Engine::Color::White;
    std::string title;

    /// Pays it.
    virtual void Award() const = 0;
    /// Posts its line to the message feed.
    virtual void Announce() const = 0;
    /// What it paid, or pays now, as a chip reads it: the promise, unless a bonus of the player's adds to it.
    virtual std::string PaidTitle() const { return title; }
};

/// An amount for the wallet. The feed announces anything but gems as money.
class SimpleReward final : public MissionReward {
public:
    static void Describe(Engine::TypeBuilder<SimpleReward>& type);

    int amount = 0;
    Character::PlayerInfoType rewardType = Character::PlayerInfoType::Money;
    bool useVipMultiply = false;

    void Award() const override;
    void Announce() const override;
    std::string PaidTitle() const override;

private:
    int PaidAmount() const;
};

}  // namespace Game::Mission
