#pragma once

#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/scene/System.h"
#include "engine/ui/drawing/GlyphAtlas.h"

namespace Engine {

class Canvas;
struct WalkedWidget;

/// Paints canvases: those of the screen as an overlay, and those of the world when their renderers ask. It does nothing
/// in a frame that is not drawn.
class CanvasDrawing final : public System, public Overlay {
public:
    CanvasDrawing();

    /// `material` is for graphics without one of their own; none for the usual.
    void PaintCanvases(const List<Ref<Canvas>>& roots, Painter& painter, Ref<Material> material = nullptr);

    void Run(Phase phase) override;
    void Paint(Painter& painter) override;

private:
    GlyphAtlas atlas;
    Ref<Material> widgetMaterial;
};

/// Shows a world canvas to cameras. The canvas adds it by itself; content needs it only to set a draw distance, a
/// sorting order, or a material for all its graphics ("ui/Materials#ThroughWalls").
class WorldCanvasRenderer final : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Paint(Painter& painter) override;
};

}  // namespace Engine
