#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/View.h"
#include "engine/render/gpu/Target.h"

namespace Engine {

namespace Gpu {
class Device;
struct Pass;
}  // namespace Gpu

struct Shot;
struct Subject;

/// The sun's view of a square around a point. It moves in whole texels, so shadows' edges never crawl.
View SunView(Vector3 towardsSun, Vector3 centre, float range, int texels);

/// The shadow maps of one camera. The near one is drawn in every frame. The far one holds only what stands still, and
/// is drawn again when the camera has travelled or those things have changed. In a running game that redrawing is
/// spread over a few frames, a share of the casters at a time into a second map, while the first one goes on casting
/// the shadows.
class Shadows {
public:
    /// Brings the maps up to date and hands them to the pass that draws the shot.
    void Draw(const Shot& shot, std::span<const Subject> subjects, Gpu::Device& device, Gpu::Pass& worldPass);

private:
    struct Map {
        std::optional<Gpu::Target> Target;
        Engine::View View;

        void Draw(std::span<const Subject> casters, Gpu::Device& device);
        /// Draws one of `count` shares of the far casters that fall into the map; the first share clears it.
        void DrawShare(std::span<const Subject> subjects, int share, int count, Gpu::Device& device);
        Matrix4 Lookup() const;
        float MetresATexel() const { return 2.0f * View.OrthographicSize / View.Pixels.width; }

    private:
        void MakeTarget();
    };

    void DrawNear(const Shot& shot, std::span<const Subject> subjects, Gpu::Device& device);
    void DrawFarIfStale(const Shot& shot, std::span<const Subject> subjects, Gpu::Device& device);
    /// Draws the next share of the far map under way, or all that is left of it; a finished map takes over.
    void GoOnWithNextFar(std::span<const Subject> subjects, bool isToFinish, Gpu::Device& device);

    static constexpr int FarShares = 8;  ///< frames over which a redrawing of the far map is spread

    Map near;
    Map far;
    Map nextFar;  ///< the far map being drawn, while `nextFarShare` is below `FarShares`
    int nextFarShare = FarShares;
    std::uint64_t farContents = 0;  ///< a digest of what the far map was drawn from
    std::uint64_t nextFarContents = 0;
    int farDrawnInFrame = 0;
};

}  // namespace Engine
