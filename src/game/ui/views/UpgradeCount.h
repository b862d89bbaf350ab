#pragma once

#include "game/character/progress/PlayerInfoType.h"
#include "game/quest/achievements/CountScriptable.h"

namespace Game::Character {

/// The number on the badge of the upgrade screen's button.
class PlayerInfoManager;

class UpgradeCount final : public Quests::CountScriptable {
public:
    static void Describe(Engine::TypeBuilder<UpgradeCount>& type);

    PlayerInfoType InfoType = PlayerInfoType::UpgradePoints;

protected:
    int Count() const override;

private:
    mutable Engine::Ref<PlayerInfoManager> manager;  ///< looked up when first asked
};

}  // namespace Game::Character
