/*
 * Keeps a picture that is either handed in or generated at the first request, and counts its
 * changes in a revision number. Changes must go through the methods that raise it.
 */
#include "engine/render/Texture.h"

#include "engine/reflection/Describe.h"
#include "engine/scene/Assets.h"

namespace Engine {

REGISTER_CLASS(Texture);

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Field("Filter", &Texture::Filter);
    type.Field("Wrap", &Texture::Wrap);
    type.Field("Mipmaps", &Texture::Mipmaps);
    type.Field("Compact", &Texture::Compact);
}

Texture& Texture::Create(Image image) {
    Texture& texture = Assets::Create<Texture>();
    texture.SetImage(std::move(image));
    return texture;
}

const Image& Texture::Pixels() const {
    if (!image) {
        // A generator that fails is not run a second time.
        image.emplace();
        Image generated;
        Generate(generated);
        image = std::move(generated);
    }
    return *image;
}

void Texture::SetImage(Image newImage) {
    image = std::move(newImage);
    ++revision;
}

void Texture::ReleaseGeneratedPixels() const {
    // Revision 0 means that nothing but Generate has supplied the pixels, so they can be made
    // again; an image set or edited by code could not be.
    if (IsReleasedOnceDrawn() && revision == 0) {
        image.reset();
    }
}

void Texture::NoteChange() {
    image.reset();
    ++revision;
}

Image& Texture::Edit() {
    Pixels();
    ++revision;
    return *image;
}

}  // namespace Engine
