/*
 * Lists the kinds by which an offer finds its help component.
 */
#pragma once

namespace Game::GlobalComponent::HelpfulAdverts {

enum class HelpfullAdsType { None, Heal, Time, Stamina, VehicleRepair, Money, Ammo, FreeMoney, FreeGems, Ressurect };

}  // namespace Game::GlobalComponent::HelpfulAdverts
