#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace Game::Items {

class GameItem;

/// The catalogue: every item on an active object below this one, by ID and in hierarchy order.
class ItemsManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ItemsManager>& type);

    using ItemTable = Engine::OrderedMap<int, Engine::Ref<GameItem>>;

    /// None in a scene without one.
    static Engine::Ref<ItemsManager> Instance();

    /// For authors: gives the item an ID that no other has in this run.
    static int GenerateID(Engine::Ref<GameItem> item);

    bool ShowDebug = false;
    ItemTable Items;

    /// Builds the catalogue, once.
    void Init();
    const ItemTable& AssembleGameitems();

    /// False when the ID is taken.
    bool AddItem(Engine::Ref<GameItem> item);

    /// None for an unknown ID.
    Engine::Ref<GameItem> GetItem(int id) const;

private:
    static inline Engine::Ref<ItemsManager> instance;

    bool inited = false;
};

}  // namespace Game::Items
