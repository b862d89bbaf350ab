/*
 * Describes a texture that is known by its size, and creates such textures through the assets.
 */
#include "engine/render/RenderTexture.h"

#include "engine/reflection/Describe.h"
#include "engine/scene/Assets.h"

namespace Engine {

REGISTER_CLASS(RenderTexture);

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
    type.Inherits<Texture>();
    type.Field("Size", &RenderTexture::Size);
}

RenderTexture& RenderTexture::Create(int width, int height) {
    RenderTexture& texture = Assets::Create<RenderTexture>();
    // Kept as given: a zero here reads as 1 from `Width` or `Height`.
    texture.Size = {static_cast<float>(width), static_cast<float>(height)};
    return texture;
}

}  // namespace Engine
