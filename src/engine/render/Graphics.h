#pragma once

#include <memory>
#include <optional>

#include "engine/math/Geometry.h"
#include "engine/render/DrawCounts.h"
#include "engine/render/DrawTimes.h"
#include "engine/render/Image.h"
#include "engine/scene/System.h"

namespace Engine {

class Camera;
class DrawList;
class RenderTexture;
struct Shot;

namespace Gpu {
class Target;
}

/// Draws the frames: every camera by depth, then the overlays. What bands of opaque interface hide along the bottom
/// or the top of the screen, the cameras do not draw. Making it is what first needs OpenGL; without an open
/// window it takes a context that needs no display.
class Graphics final : public System {
public:
    Graphics();
    ~Graphics() override;

    void Run(Phase phase) override;

    /// Puts the last frame into the window.
    void ShowInWindow();

    /// Draws the screen as it is now, with smooth edges, at a whole multiple of its size.
    Image Screenshot(int enlargement = 1);

    /// Draws any shot, at the size of its view's pixels.
    Image Photograph(const Shot& shot);

    /// What a camera would draw now; a starting point for `Photograph`.
    static Shot ShotOf(Camera& camera);

    /// What was last drawn into a render texture.
    Image ReadPixels(const RenderTexture& texture);

    const DrawCounts& LastFrameCounts() const { return lastCounts; }
    const DrawTimes& LastFrameTimes() const { return lastTimes; }

private:
    struct Parts;

    /// A frame that the game runs on may leave some shadow work to the next frames; a picture taken on request may not.
    struct FrameKind {
        bool IsAntialiased = false;
        bool IsRunning = false;
        std::optional<Rect> Unhidden;  ///< of the screen, by the interface
    };

    void DrawFrame(const Gpu::Target& screen, FrameKind kind);
    void DrawCamera(Camera& camera, const Gpu::Target& screen, FrameKind kind);
    DrawList PaintOverlays();

    std::unique_ptr<Parts> parts;
    DrawCounts lastCounts;
    DrawTimes lastTimes;            ///< of the last frame that the game ran on
    double interfaceSeconds = 0.0;  ///< of the frame being drawn
};

}  // namespace Engine
