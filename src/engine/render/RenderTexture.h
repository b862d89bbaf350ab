#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A texture that a camera draws into (`Camera::Target`). Its pixels live with the graphics driver, so `Pixels` is
/// empty; `Graphics::ReadPixels` fetches them.
class RenderTexture final : public Texture {
public:
    static void Describe(TypeBuilder<RenderTexture>& type);

    static RenderTexture& Create(int width, int height);

    Vector2 Size{256.0f, 256.0f};  ///< pixels; it may change at any time

    int Width() const override { return std::max(Math::RoundToInt(Size.x), 1); }
    int Height() const override { return std::max(Math::RoundToInt(Size.y), 1); }
};

}  // namespace Engine
