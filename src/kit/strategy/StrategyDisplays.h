#pragma once

#include "engine/render/Overlay.h"
#include "engine/scene/Component.h"

namespace Engine {
class Texture;
}  // namespace Engine

namespace Game::Kit::Strategy {

class GridGenerator;

/// Draws the grid and the units' paths, for the camera on its object.
class GridRenderer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GridRenderer>& type);

    Engine::Ref<GridGenerator> Grid;
    bool ActiveGridDraw = true;
    bool ActivePathDraw = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw(Engine::Painter& painter) const;
    void DrawGrid(Engine::Painter& painter) const;
};

/// Two rows of formation icons, cut from one sheet.
class FormationSwitches {
public:
    int FormationCount = 9;

    void Init();
    void OnGUI(Engine::Painter& painter) const;

private:
    Engine::Ref<Engine::Texture> sheet;
    Engine::List<Engine::Ref<Engine::Texture>> inactiveBaseFormations;
    Engine::List<Engine::Ref<Engine::Texture>> activeBaseFormations;
};

class GUIController final : public Engine::Component, public Engine::Overlay {
public:
    void Paint(Engine::Painter& painter) override;

protected:
    void OnStart() override;

private:
    FormationSwitches formations;
};

}  // namespace Game::Kit::Strategy
