#pragma once

#include "engine/math/Color.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Component.h"
#include "kit/strategy/GridSquare.h"

namespace Game::Kit::Strategy {

/// A health bar, drawn above a point of the screen.
struct HealthSystem {
    static void Describe(Engine::TypeBuilder<HealthSystem>& type);

    float Health = 100.0f;
    float MaxHealth = 100.0f;

    void Draw(Engine::Painter& painter, Engine::Vector2 pixel) const;
};

/// What all units share: a path to walk, a health bar, and the child "SelectedIndicator". A unit names itself after its
/// kind and its place among its like: "ControlObj0".
class UnitHandler : public Engine::Component, public Engine::Overlay {
public:
    static void Describe(Engine::TypeBuilder<UnitHandler>& type);

    HealthSystem healthSystem;
    Engine::Color IndicatorColor = Engine::Color::Green;
    bool MovementToggle = false;

    bool IsSelected() const;
    void ChangeSelectedTarget(bool isSelected);

    void ReceiveCalculatedPath(const PathTiles& tiles);

    /// One frame's step towards the current tile.
    void UpdatePosition();

    /// For a camera's painter.
    void DisplayPath(Engine::Painter& painter) const;

    void Paint(Engine::Painter& painter) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    virtual std::string_view Prefix() const = 0;

private:
    void Rename();

    Engine::Ref<Engine::SceneObject> indicator;
    Engine::List<Engine::Vector3> tileCentres;
    int indexMovetoCount = 1;
};

/// The player's own.
class ControlObjHandler final : public UnitHandler {
public:
    std::string Controller_Name = "NEWCONTROLLER";

protected:
    std::string_view Prefix() const override { return "ControlObj"; }
};

class CreatureHandler final : public UnitHandler {
protected:
    std::string_view Prefix() const override { return "CreatureObj"; }
};

class NPCHandler final : public UnitHandler {
protected:
    std::string_view Prefix() const override { return "NPCObj"; }
};

}  // namespace Game::Kit::Strategy
