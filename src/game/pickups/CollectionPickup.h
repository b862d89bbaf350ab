#pragma once

#include "game/pickups/PickUp.h"

namespace Engine {
class SoundClip;
}  // namespace Engine

namespace Game::PickUps {

/// One piece of a collection. An `ObjectRespawner` below the `CollectionPickUpsManager`'s container places it.
class CollectionPickup final : public PickUp {
public:
    static void Describe(Engine::TypeBuilder<CollectionPickup>& type);

    static constexpr int MoneyReward = 2000;

    CollectionTypes CollectionType = CollectionTypes::Dorvic;
    Engine::Ref<Engine::SoundClip> collectionPickupSound;  ///< with one set, taking it plays the collection jingle
    std::string m_ShowedName;                              ///< the collection in the feed; by default the type's name

    PickupType Kind() const override { return PickupType::Collection; }
    void TakePickUp() override;
};

}  // namespace Game::PickUps
