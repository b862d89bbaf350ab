#pragma once

#include <map>
#include <tuple>
#include <utility>

#include "engine/render/Pattern.h"
#include "engine/render/gpu/Device.h"

namespace Engine {

class DrawList;
class Shadows;
struct Lighting;
struct Shot;
struct View;

/// Draws shots and overlays into targets.
class ShotDrawer {
public:
    explicit ShotDrawer(Gpu::Device& device);

    void Draw(const Shot& shot, Shadows& shadows, const Gpu::Target& target);

    /// Draws a list whose positions are pixels over the whole target.
    void DrawOverlay(const DrawList& list, const Gpu::Target& target);

    /// Frees the working surfaces that have not been needed since the last call.
    void ReleaseUnused();

    /// The time spent on shadow maps since the last call.
    double TakeShadowSeconds() { return std::exchange(shadowSeconds, 0.0); }

private:
    /// A surface for a picture on its way to its target.
    struct Scratch {
        Gpu::Target Target;
        bool IsUsed = true;
    };

    const Gpu::Target& ScratchLike(const Gpu::Target& target, Gpu::TargetKind kind);
    Gpu::Pass WorldPass(const Shot& shot) const;
    void ApplyEffect(const Material& effect, const Rect& area, const Gpu::Target& target);

    Gpu::Device& device;
    std::vector<Vector4> patterns;
    PatternSet glazedPatterns;
    std::map<std::tuple<int, int, Gpu::TargetKind>, Scratch> scratches;
    double shadowSeconds = 0.0;
};

}  // namespace Engine
