#pragma once

#include "game/shop/items/GameItem.h"

namespace Game::Items {

/// A place on the map that pays its owner. Its `Name` is a key in the profile.
class GameItemProperty final : public GameItem {
public:
    static void Describe(Engine::TypeBuilder<GameItemProperty>& type);

    std::string Period;  ///< between payouts, as "01:00:00"
    int Income = 0;      ///< for each period, in the currency of its price
};

}  // namespace Game::Items
