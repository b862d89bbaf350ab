/*
 * Paints the grid and the units' paths as lines in the scene, and the formation icons as an
 * overlay. GridRenderer draws when the camera on its own object raises Painting, and it is
 * connected to that only between OnEnable and OnDisable. FormationSwitches cuts its icons in Init,
 * and OnGUI indexes the resulting lists, so Init has to run first and FormationCount must not grow
 * afterwards.
 */
#include "kit/strategy/StrategyDisplays.h"

#include "engine/render/Camera.h"
#include "engine/render/PaintRectangle.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Essentials.h"
#include "kit/strategy/GridGenerator.h"
#include "kit/strategy/Units.h"

using namespace Engine;

namespace Game::Kit::Strategy {

namespace {

constexpr int IconSize = 32;

Ref<Texture> CutIcon(const Texture& sheet, int x, int y) {
    Image icon(IconSize, IconSize);
    // The negative offset shifts the sheet so that its pixel (x, y) lands on the icon's origin.
    icon.Paste(sheet.Pixels(), -x, -y);
    Texture& texture = Texture::Create(std::move(icon));
    texture.Mipmaps = true;
    return &texture;
}

}  // namespace

REGISTER_CLASS(GridRenderer);

void GridRenderer::Describe(TypeBuilder<GridRenderer>& type) {
    type.Field("Grid", &GridRenderer::Grid);
    type.Field("ActiveGridDraw", &GridRenderer::ActiveGridDraw);
    type.Field("ActivePathDraw", &GridRenderer::ActivePathDraw);
}

void GridRenderer::OnEnable() {
    Find<Camera>()->Painting.Connect(this, &GridRenderer::Draw);
}

void GridRenderer::OnDisable() {
    Find<Camera>()->Painting.DisconnectAll(this);
}

void GridRenderer::Draw(Painter& painter) const {
    if (ActiveGridDraw) {
        DrawGrid(painter);
    }
    if (ActivePathDraw) {
        for (const Ref<UnitHandler>& unit : FindAllInScene<UnitHandler>()) {
            unit->DisplayPath(painter);
        }
    }
}

void GridRenderer::DrawGrid(Painter& painter) const {
    constexpr Vector3 Lift{0.0f, 0.3f, 0.0f};
    List<PaintVertex> ends;
    for (const GridSquare& square : Grid->Squares()) {
        // Each two entries are one line: 0-1, 1-3, 3-2 and 2-0 go round the outline. Plain
        // counting order would draw 1-2, which is a diagonal.
        for (const int corner : {0, 1, 1, 3, 3, 2, 2, 0}) {
            ends.push_back({square.positions[corner] + Lift, {}, Color::White.WithAlpha(0.3f), {}});
        }
    }
    painter.Lines({}, ends);
}

void FormationSwitches::Init() {
    sheet = &Assets::Load<Texture>("gfx/Formations_296x32");
    for (int formation = 0; formation < FormationCount; ++formation) {
        inactiveBaseFormations.push_back(CutIcon(*sheet, (IconSize + 1) * formation, IconSize));
        activeBaseFormations.push_back(CutIcon(*sheet, (IconSize + 1) * formation, 0));
    }
}

void FormationSwitches::OnGUI(Painter& painter) const {
    for (int formation = 0; formation < FormationCount; ++formation) {
        // Whole-number division: a sheet 296 wide with nine formations gives 296 / 9 + 1 = 33, so
        // icon 2 is painted at x = 66.
        const auto x = static_cast<float>((sheet->Width() / FormationCount + 1) * formation);
        PaintRectangle(painter, {x, 0.0f, IconSize, IconSize}, Color::White, inactiveBaseFormations[formation]);
        PaintRectangle(painter, {x, IconSize, IconSize, IconSize}, Color::White, activeBaseFormations[formation]);
    }
}

REGISTER_CLASS(GUIController);

void GUIController::OnStart() {
    // The icons come before the registration, so that no Paint can index empty lists.
    formations.Init();
    Overlay::Add(this);
}

void GUIController::Paint(Painter& painter) {
    if (IsRunning()) {
        formations.OnGUI(painter);
    }
}

}  // namespace Game::Kit::Strategy
