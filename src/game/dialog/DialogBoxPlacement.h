#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Game::DialogSystem {

/// Stands the dialog's box where no button of the panel that the dialog covers lies, since that panel comes back
/// under the player's finger the moment the last line is tapped away. Over the street the box stands where content
/// places it, at the top between the HUD's corners, clear of the sticks and of the hero and whoever speaks to him; over
/// a panel whose header is full of buttons (the shop's) it stands lower, at the left. Put it on the box.
class DialogBoxPlacement final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DialogBoxPlacement>& type);

    Engine::List<Engine::Ref<Engine::Animator>> HighOver;  ///< the panels over which the box stands elsewhere
    Engine::Vector2 HighPosition;  ///< there, where its top left corner stands from its parent's, in canvas units

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    struct Place {
        Engine::Vector2 AnchorMin;
        Engine::Vector2 AnchorMax;
        Engine::Vector2 Pivot;
        Engine::Vector2 Position;
    };

    void PlaceAt(const Place& place);

    Place low;
};

}  // namespace Game::DialogSystem
