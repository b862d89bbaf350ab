#pragma once

#include "engine/math/Geometry.h"
#include "kit/strategy/Units.h"

namespace Engine {
class Texture;
}  // namespace Engine

namespace Game::Kit::Strategy {

class GridGenerator;

/// The mouse: a click or a dragged rectangle selects the player's units, and a click on the ground sends them there.
class SelectionBehavior final : public Engine::Component, public Engine::Overlay {
public:
    static void Describe(Engine::TypeBuilder<SelectionBehavior>& type);

    Engine::Ref<GridGenerator> Grid;
    Engine::Ref<Engine::Transform> SelectionToggle;  ///< the destination marker
    std::string AdditionalSelectionKey = "Left Alt";
    float DragThreshold = 8.0f;                          ///< pixels
    Engine::List<Engine::Ref<Engine::Texture>> Cursors;  ///< plain, over an own unit, over a stranger
    Engine::List<Engine::Ref<Engine::Texture>>
        DirectionCursors;  ///< at the screen's edge, anticlockwise from the right

    Engine::Ref<UnitHandler> SelectedTarget;  ///< the own unit that was selected last
    Engine::Ref<UnitHandler> ActiveTarget;    ///< the stranger who was clicked last

    /// Selects nobody.
    void ExecuteEscapeSequence();

    void Paint(Engine::Painter& painter) override;
    int OverlayOrder() const override { return 1; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCreate() override { Overlay::Add(this); }
    void OnFrame() override;

private:
    std::optional<Engine::Rect> DraggedArea() const;
    void BeginSelection();
    void Select(UnitHandler& unit);
    void SelectInside(const Engine::Rect& area);
    void Click();
    void OrderMove(Engine::Vector3 point, Engine::Vector3 normal);
    Engine::Ref<Engine::Texture> Cursor() const;

    std::optional<Engine::Vector2> pressedAt;
};

}  // namespace Game::Kit::Strategy
