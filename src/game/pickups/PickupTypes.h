#pragma once

namespace Game::PickUps {

enum class PickupType { Money, Bullets, HealthPack, QuestItem, EnegryPack, Weapon, Collection };

enum class HealthPackType { Random = -1, Small, Medium, Large };

/// The three sets of collectibles hidden in the city.
enum class CollectionTypes { Dorvic, Kestrova, Orvella };

}  // namespace Game::PickUps
