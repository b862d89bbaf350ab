#pragma once

#include "game/character/progress/PlayerInfoType.h"
#include "game/quest/achievements/CountScriptable.h"

namespace Game::Character {

/// The number on the badge of the upgrade screen's button.
class UpgradeCount final : public Quests::CountScriptable {
public:
    static void Describe(Engine::TypeBuilder<UpgradeCount>& type);

    PlayerInfoType InfoType = PlayerInfoType::UpgradePoints;

    bool NeedShow() const override { return Count() > 0; }
    std::string GetValue() const override { return std::to_string(Count()); }

private:
    int Count() const;
};

}  // namespace Game::Character
