#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/render/DrawCounts.h"
#include "engine/render/Pattern.h"
#include "engine/render/gpu/Resources.h"

namespace Engine {
class DrawList;
class Material;
struct Brush;
struct DrawCommand;
}  // namespace Engine

namespace Engine::Gpu {

/// What all draws of one pass share.
struct Pass {
    enum class Kind {
        World,
        Shadow,   ///< depth alone, whatever the materials
        Overlay,  ///< no depth at all
    };

    Kind What = Kind::World;
    int ShadowTaps = 0;
    float ClipScale = 1.0f;       ///< pixels of the target to one of the brushes' clip rectangles
    std::optional<Rect> Scissor;  ///< pixels of the target outside which nothing is drawn
    /// The target keeps several samples a pixel: what gives way to the lens covers a share of each pixel as it
    /// clears, rather than a share of the pixels.
    bool IsMultisampled = false;
    /// The patterns whose openings are glass; unless told, any may be.
    PatternSet GlazedPatterns = PatternSet().set();
    OrderedMap<std::string_view, UniformValue> Uniforms;  ///< these win over the materials' properties
};

/// Turns draw lists into OpenGL calls. It needs a current context for as long as it lives.
class Device {
public:
    Device();

    Gpu::Resources& Resources() { return resources; }

    /// Brings a list's textures up to date. Making a texture may itself draw, so this comes before a target
    /// is bound.
    void Prepare(const DrawList& list);

    /// Draws a prepared list into the bound target.
    void Draw(const DrawList& list, const Pass& pass);

    /// Waits until everything asked for has been drawn.
    void Finish();

    /// Whether the processor does the drawing, for want of graphics hardware.
    bool IsSoftware() const { return isSoftware; }

    /// What has been drawn since the last call.
    DrawCounts TakeCounts() { return std::exchange(counts, {}); }

private:
    bool UseShader(const DrawCommand& command, const Material& material, const Pass& pass);
    UniformValue PropertyValue(const Uniform& uniform, const Brush& brush, const Material& material);
    void DrawMesh(const DrawCommand& command);
    void DrawPaint(const DrawCommand& command);

    Gpu::Resources resources;
    Handle meshLayout = Handle::NewVertexArray();
    Handle paintLayout = Handle::NewVertexArray();
    Handle instances = Handle::NewBuffer();
    Handle posedVertices = Handle::NewBuffer();
    Handle paintVertices = Handle::NewBuffer();
    Handle paintIndices = Handle::NewBuffer();
    const Program* programInUse = nullptr;  ///< it has the current pass's uniforms already
    DrawCounts counts;
    bool isSoftware = false;
};

}  // namespace Engine::Gpu
