#pragma once

#include "engine/base/List.h"
#include "engine/render/Overlay.h"
#include "engine/scene/System.h"

struct ImGuiContext;

namespace Engine {

class Texture;

/// Feeds Dear ImGui the input, and paints what it has made.
class DebugGuiSystem final : public System, public Overlay {
public:
    DebugGuiSystem();
    ~DebugGuiSystem() override;

    float LabelWidth = 130.0f;  ///< pixels

    /// Begins ImGui's frame, if this is the first call in the world's.
    void EnsureFrame();

    /// Tells apart rows that have the same label, by counting them through the frame.
    int NextRowNumber() { return rowsInFrame++; }

    /// What ImGui knows the texture by, in this frame.
    void* IdOf(const Texture& texture);

    void Run(Phase phase) override;
    void Paint(Painter& painter) override;
    int OverlayOrder() const override { return 1; }

private:
    void LoadFont();
    void EndFrame();

    ImGuiContext* context;
    List<Ref<const Texture>> textures;  ///< the font's first
    int rowsInFrame = 0;
    bool isInFrame = false;
    bool hasPicture = false;
};

}  // namespace Engine
