#include "engine/render/gpu/Resources.h"

#include <GLES3/gl3.h>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace Engine::Gpu {

namespace {

void SetSampling(TextureFilter filter, TextureWrap wrap, bool hasMipmaps) {
    const GLint sampling = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint beyondEdge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, beyondEdge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, beyondEdge);
    if (hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

std::vector<std::uint8_t> AlphaOf(const Image& image) {
    std::vector<std::uint8_t> alpha;
    alpha.reserve(image.Pixels().size());
    for (const PackedColor pixel : image.Pixels()) {
        alpha.push_back(pixel.a);
    }
    return alpha;
}

/// One byte a pixel, read back as black with that alpha.
void StoreAlphaOnly(const Image& image) {
    const std::vector<std::uint8_t> alpha = AlphaOf(image);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, image.Width(), image.Height(), 0, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ZERO);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ZERO);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ZERO);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

/// Writes over the pixels of the bound texture, which has the image's size and kind.
void OverwriteImage(const Image& image, bool isAlphaOnly) {
    if (isAlphaOnly) {
        const std::vector<std::uint8_t> alpha = AlphaOf(image);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.Width(), image.Height(), GL_RED, GL_UNSIGNED_BYTE, alpha.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        image.Pixels().data());
    }
}

Handle UploadImage(const Image& image, TextureFilter filter, TextureWrap wrap, bool hasMipmaps, bool isAlphaOnly) {
    Handle storage = Handle::NewTexture();
    glBindTexture(GL_TEXTURE_2D, storage.Name());
    if (isAlphaOnly) {
        StoreAlphaOnly(image);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.Pixels().data());
    }
    SetSampling(filter, wrap, hasMipmaps);
    return storage;
}

bool HasPattern(const Vertex& vertex) {
    return vertex.Pattern != Pattern::None;
}

}  // namespace

void Upload(unsigned bindingPoint, const Handle& buffer, std::span<const std::byte> bytes) {
    glBindBuffer(bindingPoint, buffer.Name());
    glBufferData(bindingPoint, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

Resources::Resources()
    : white(UploadImage(Image(1, 1, Color::White), TextureFilter::Nearest, TextureWrap::Clamp, false, false)) {}

const MeshBuffers& Resources::BuffersOf(const Mesh& mesh) {
    const MeshData& data = mesh.Data();
    MeshBuffers& buffers = meshes[mesh.Id()];
    if (buffers.Revision != mesh.Revision()) {
        buffers = {Handle::NewBuffer(), Handle::NewBuffer(), static_cast<int>(data.Indices.size()),
                   std::ranges::any_of(data.Vertices, HasPattern), mesh.Revision()};
        Upload(GL_ARRAY_BUFFER, buffers.Vertices, std::as_bytes(std::span(data.Vertices)));
        Upload(GL_ELEMENT_ARRAY_BUFFER, buffers.Indices, std::as_bytes(std::span(data.Indices)));
    }
    return buffers;
}

TextureName Resources::NameOf(const Texture* texture) {
    if (const auto* drawnInto = dynamic_cast<const RenderTexture*>(texture)) {
        return {TargetOf(*drawnInto).TextureName()};
    }
    if (!texture) {
        return {white.Name()};
    }
    // The copy is looked for first: the texture may have let go of the pixels it was made from.
    const auto found = textures.find(texture->Id());
    if (found != textures.end() && found->second.Revision == texture->Revision()) {
        return {found->second.Storage.Name()};
    }
    if (texture->Pixels().IsEmpty()) {
        return {white.Name()};
    }
    const Image& image = texture->Pixels();
    const TextureShape shape{.Width = image.Width(),
                             .Height = image.Height(),
                             .Filter = texture->Filter,
                             .Wrap = texture->Wrap,
                             .HasMipmaps = texture->Mipmaps,
                             .IsAlphaOnly = texture->IsAlphaOnly};
    TextureCopy& copy = textures[texture->Id()];
    if (copy.Storage.Name() != 0 && copy.Shape == shape) {
        // Pictures that change often, such as the glyph atlas, keep their storage: a new one for each change
        // would leave the memory of the old ones scattered over the heap.
        glBindTexture(GL_TEXTURE_2D, copy.Storage.Name());
        OverwriteImage(image, shape.IsAlphaOnly);
        if (shape.HasMipmaps) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        copy.Revision = texture->Revision();
    } else {
        copy = {UploadImage(image, shape.Filter, shape.Wrap, shape.HasMipmaps, shape.IsAlphaOnly), shape,
                texture->Revision()};
    }
    texture->ReleaseGeneratedPixels();
    return {copy.Storage.Name()};
}

Target& Resources::TargetOf(const RenderTexture& texture) {
    std::optional<Target>& target = targets[texture.Id()];
    if (!target || !target->HasSize(texture.Width(), texture.Height())) {
        target.emplace(texture.Width(), texture.Height(), TargetKind::Plain);
    }
    return *target;
}

const Program* Resources::ProgramOf(const ShaderVariant& variant) {
    const auto [entry, isNew] = programs.try_emplace(variant);
    if (isNew) {
        try {
            entry->second = std::make_unique<Program>(ShaderFolder(), variant);
        } catch (const Error& error) {
            Log::Write(Log::Level::Error, error.what());
        }
    }
    return entry->second.get();
}

void Resources::ReleaseUnused() {
    const auto isGone = [](const auto& entry) { return !Object::IsAlive(entry.first); };
    std::erase_if(meshes, isGone);
    std::erase_if(textures, isGone);
    std::erase_if(targets, isGone);
}

}  // namespace Engine::Gpu
