#pragma once

namespace Game::Character {

/// The counters of the player's wallet and progress. The names are part of the stored keys.
enum class PlayerInfoType {
    Money,
    Gems,
    Experience,
    LvL,
    VipLvL,
    UpgradePoints,
    AllReceivedGems,
    TotalReceivedMoney,
    TotalSpentMoney,
    TotalTimeInGame,
};

}  // namespace Game::Character
