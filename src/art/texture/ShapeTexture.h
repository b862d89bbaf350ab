#pragma once

#include "art/texture/Figure.h"
#include "engine/render/Texture.h"

namespace Art {

/// A small picture that content writes as a list of figures, painted over one another.
class ShapeTexture final : public Engine::Texture {
public:
    static void Describe(Engine::TypeBuilder<ShapeTexture>& type);

    std::array<int, 2> Size{64, 64};  ///< pixels
    Engine::List<Figure> Figures;
    PaintNames Colors;  ///< its own names, over the palette's

    int Width() const override { return Size[0]; }
    int Height() const override { return Size[1]; }

protected:
    void Generate(Engine::Image& picture) const override;
};

}  // namespace Art
