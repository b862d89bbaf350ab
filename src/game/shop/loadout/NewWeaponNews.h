#pragma once

#include <string>

namespace Game::Shop {

/// What the player has still to be told of a weapon that went into a slot without being drawn: a line for the HUD, and
/// the weapon whose drawing makes it needless. It is stored, so that it outlasts a restart, until it is forgotten.
class NewWeaponNews {
public:
    static void Announce(std::string text, int weaponItemId);
    static void Forget();
    /// Forgets it when it is of this weapon, which has left its slot: the HUD would send the player to look for it.
    static void Withdraw(int weaponItemId);

    /// Empty when there is nothing to tell.
    static const std::string& Text();
    static int WeaponItemId();
};

}  // namespace Game::Shop
