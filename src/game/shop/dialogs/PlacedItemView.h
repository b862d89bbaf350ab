#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Picture;
}  // namespace Engine

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

class ShopDialogPanel;

/// Says, in a slot dialog, what the slot is being chosen for: the item's icon, and a line that names it. Right after a
/// purchase the dialog covers the item's own card, so this is where the player sees what he has bought.
class PlacedItemView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlacedItemView>& type);

    Engine::Ref<ShopDialogPanel> Dialog;
    Engine::Ref<Engine::Picture> Icon;
    Engine::Ref<Engine::Label> Line;
    std::string Format = "{0}";  ///< the line, with the item's name in place of {0}

protected:
    void OnFrame() override;

private:
    void Show(const Items::GameItem& item);

    Engine::Ref<Items::GameItem> shown;
};

}  // namespace Game::Shop
