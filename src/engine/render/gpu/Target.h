#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/gpu/Handle.h"

namespace Engine::Gpu {

enum class TargetKind {
    Plain,         ///< colour, readable as a texture, and depth
    Multisampled,  ///< colour and depth with smooth edges; read by copying it to a plain target of the same size
    Shadow,        ///< depth alone, readable as a shadow map
};

/// A surface to draw into.
class Target {
public:
    Target(int width, int height, TargetKind kind);

    int Width() const { return width; }
    int Height() const { return height; }
    Rect Area() const { return {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}; }
    bool HasSize(int otherWidth, int otherHeight) const { return width == otherWidth && height == otherHeight; }
    unsigned TextureName() const { return texture.Name(); }

    /// Sends what is drawn from now on into a part of it.
    void Bind(const Rect& area) const;

    /// Resets the depth of a part, and its colour when one is given.
    void Clear(const Rect& area, std::optional<Color> color) const;

    /// Copies a part to the same place in another target, or with none in the window.
    void CopyTo(const Target* destination, const Rect& area) const;

    Image ReadPixels() const;

private:
    Handle AttachRenderbuffer(unsigned attachment, unsigned format, int samples) const;
    Handle AttachTexture(unsigned attachment, unsigned format) const;

    int width;
    int height;
    Handle framebuffer = Handle::NewFramebuffer();
    Handle texture;
    Handle colorSamples;
    Handle depth;
};

/// Keeps drawing and clearing inside a rectangle of pixels; with none, lets it go anywhere.
void SetScissor(const std::optional<Rect>& area);

}  // namespace Engine::Gpu
