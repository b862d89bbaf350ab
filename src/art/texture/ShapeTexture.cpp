/*
 * Hands the listed figures, the shared palette and the texture's own colour names to
 * `PaintFigures`, which paints the whole picture at the size that `Width` and `Height` report.
 */
#include "art/texture/ShapeTexture.h"

#include "art/mesh/Palette.h"
#include "engine/reflection/Describe.h"

namespace Art {

using namespace Engine;

REGISTER_CLASS(ShapeTexture);

void ShapeTexture::Describe(TypeBuilder<ShapeTexture>& type) {
    type.Inherits<Texture>();
    type.Field("Size", &ShapeTexture::Size);
    type.Field("Figures", &ShapeTexture::Figures);
    type.Field("Colors", &ShapeTexture::Colors);
}

void ShapeTexture::Generate(Image& picture) const {
    picture = PaintFigures(Figures, {&Palette::Shared(), Colors, {}}, Width(), Height());
}

}  // namespace Art
