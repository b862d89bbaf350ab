/*
 * Keeps the graphics memory's copies of meshes, textures, render targets and programs, made on
 * first request and looked up by object id or shader variant. A copy of a mesh or texture carries
 * the revision it was made from, and a differing revision leads to a new upload. Whatever has no
 * usable picture gets a shared white pixel. ReleaseUnused drops the copies whose objects are gone.
 */
#include "engine/render/gpu/Resources.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/AlphaTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace Engine::Gpu {

namespace {

void SetSampling(TextureFilter filter, TextureWrap wrap, bool hasMipmaps) {
    const GLint sampling = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint beyondEdge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
    // OpenGL's default for shrinking expects mipmaps, and a texture without them would be
    // incomplete, so this is set either way. With mipmaps, shrinking is smooth even where
    // enlarging takes the nearest pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, beyondEdge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, beyondEdge);
    if (hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

/// 5 bits of red, 6 of green and 5 of blue, each the nearest step to the byte.
std::vector<std::uint16_t> CompactPixels(const Image& image) {
    // Adding 127 before the division rounds to the nearest step: a byte of 128 with a top of 31
    // gives (3968 + 127) / 255 = 16, where 15.56 would have been cut to 15.
    const auto step = [](std::uint8_t byte, unsigned top) { return (byte * top + 127U) / 255U; };
    std::vector<std::uint16_t> compact(image.Pixels().size());
    std::ranges::transform(image.Pixels(), compact.begin(), [&](PackedColor pixel) {
        return static_cast<std::uint16_t>(step(pixel.r, 31U) << 11U | step(pixel.g, 63U) << 5U | step(pixel.b, 31U));
    });
    return compact;
}

/// Writes the pixels over the bound storage, or gives it their size first.
void WriteImage(const Image& image, bool isCompact, bool isNew) {
    const auto write = [&](GLint inStorage, GLenum format, GLenum type, const void* pixels) {
        if (isNew) {
            glTexImage2D(GL_TEXTURE_2D, 0, inStorage, image.Width(), image.Height(), 0, format, type, pixels);
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.Width(), image.Height(), format, type, pixels);
        }
    };
    if (isCompact) {
        const std::vector<std::uint16_t> compact = CompactPixels(image);
        // Rows of two-byte pixels needn't fill a multiple of four bytes: three pixels take 6, and
        // at the default alignment OpenGL would look for the next row at 8. The default is put
        // back afterwards because other uploads count on it.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
        write(GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, compact.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    } else {
        write(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    }
}

Handle UploadImage(const Image& image, TextureFilter filter, TextureWrap wrap, bool hasMipmaps, bool isCompact) {
    Handle storage = Handle::NewTexture();
    glBindTexture(GL_TEXTURE_2D, storage.Name());
    WriteImage(image, isCompact, true);
    SetSampling(filter, wrap, hasMipmaps);
    return storage;
}

/// One byte a pixel, read back as black with that alpha.
Handle UploadAlpha(const AlphaTexture& texture) {
    Handle storage = Handle::NewTexture();
    glBindTexture(GL_TEXTURE_2D, storage.Name());
    // Rows of single bytes follow each other without padding, whatever the width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 texture.Values().data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ZERO);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ZERO);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ZERO);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    SetSampling(texture.Filter, texture.Wrap, texture.Mipmaps);
    return storage;
}

/// Writes rows of an alpha texture over the bound storage, which has its size.
void OverwriteAlphaRows(const AlphaTexture& texture, AlphaTexture::Rows rows) {
    // Values lie row by row, so row 4 of a texture 256 wide starts at 1024.
    const auto first = static_cast<std::size_t>(rows.First) * static_cast<std::size_t>(texture.Width());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.First, texture.Width(), rows.End - rows.First, GL_RED, GL_UNSIGNED_BYTE,
                    texture.Values().subspan(first).data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

bool HasPattern(const Vertex& vertex) {
    return vertex.Pattern != Pattern::None;
}

// Collects each pattern that occurs, None included, as the bit of its number, for UseShader to
// compare with the pass's set.
PatternSet PatternsOf(const MeshData& data) {
    PatternSet patterns;
    for (const Vertex& vertex : data.Vertices) {
        patterns.set(static_cast<std::size_t>(vertex.Pattern));
    }
    return patterns;
}

bool IsClearedNearLens(const Vertex& vertex) {
    return vertex.IsClearedNearLens();
}

}  // namespace

// Replaces the buffer's whole contents and size. The buffer stays bound, which DrawMesh relies on
// when it points inputs at posed vertices; an index buffer also becomes that of the bound vertex
// array.
void Upload(unsigned bindingPoint, const Handle& buffer, std::span<const std::byte> bytes) {
    glBindBuffer(bindingPoint, buffer.Name());
    glBufferData(bindingPoint, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

Resources::Resources()
    : white(UploadImage(Image(1, 1, Color::White), TextureFilter::Nearest, TextureWrap::Clamp, false, false)) {}

// Full and coarse forms have separate copies under the same mesh id, each with its own revision. A
// first request creates an empty entry, which the revision check then fills.
const MeshBuffers& Resources::BuffersOf(const Mesh& mesh, bool isCoarse) {
    MeshBuffers& buffers = (isCoarse ? coarseMeshes : meshes)[mesh.Id()];
    // The copy is looked at first: the mesh may have let go of the triangles it was made from.
    if (buffers.Revision != mesh.Revision()) {
        const MeshData& data = mesh.Form(isCoarse);
        // Assigning a whole new record frees the old buffers, as their handles move into the
        // temporary and die with it.
        buffers = {Handle::NewBuffer(),
                   Handle::NewBuffer(),
                   static_cast<int>(data.Indices.size()),
                   std::ranges::any_of(data.Vertices, HasPattern),
                   PatternsOf(data),
                   std::ranges::any_of(data.Vertices, IsClearedNearLens),
                   mesh.Revision()};
        Upload(GL_ARRAY_BUFFER, buffers.Vertices, std::as_bytes(std::span(data.Vertices)));
        Upload(GL_ELEMENT_ARRAY_BUFFER, buffers.Indices, std::as_bytes(std::span(data.Indices)));
        if (!isCoarse) {
            mesh.ReleaseGeneratedData();
        }
    }
    return buffers;
}

// Finds the texture object for any kind of texture, uploading it if its copy is out of date. A
// null pointer passes the first cast as null and becomes white, which leaves colours multiplied by
// it unchanged.
TextureName Resources::NameOf(const Texture* texture) {
    if (const auto* drawnInto = dynamic_cast<const RenderTexture*>(texture)) {
        return {TargetOf(*drawnInto).TextureName()};
    }
    if (!texture) {
        return {white.Name()};
    }
    if (const auto* alpha = dynamic_cast<const AlphaTexture*>(texture)) {
        return NameOfAlpha(*alpha);
    }
    // The copy is looked for first: the texture may have let go of the pixels it was made from.
    const auto found = textures.find(texture->Id());
    if (found != textures.end() && found->second.Revision == texture->Revision()) {
        return {found->second.Storage.Name()};
    }
    // Only a texture without a current copy gets here, so pixels released after an upload don't
    // turn it white.
    if (texture->Pixels().IsEmpty()) {
        return {white.Name()};
    }
    const Image& image = texture->Pixels();
    // Storage can be written over only while all of this stays the same; a change in size,
    // sampling or format calls for a new texture.
    const TextureShape shape{.Width = image.Width(),
                             .Height = image.Height(),
                             .Filter = texture->Filter,
                             .Wrap = texture->Wrap,
                             .HasMipmaps = texture->Mipmaps,
                             .IsCompact = texture->Compact};
    // A texture seen for the first time gets an empty entry, whose storage has the name 0.
    TextureCopy& copy = textures[texture->Id()];
    if (copy.Storage.Name() != 0 && copy.Shape == shape) {
        // Pictures that change often keep their storage: a new one for each change would leave the memory of the
        // old ones scattered over the heap.
        glBindTexture(GL_TEXTURE_2D, copy.Storage.Name());
        WriteImage(image, shape.IsCompact, false);
        if (shape.HasMipmaps) {
            // Only the full-size level was written, so the smaller ones would still show the old
            // picture.
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        copy.Revision = texture->Revision();
    } else {
        copy = {UploadImage(image, shape.Filter, shape.Wrap, shape.HasMipmaps, shape.IsCompact), shape,
                texture->Revision()};
    }
    // The image refers to the texture's own pixels, so they may go only after the upload.
    texture->ReleaseGeneratedPixels();
    return {copy.Storage.Name()};
}

// Does for alpha textures what NameOf does for the rest, but sends only the changed rows when the
// shape is unchanged.
TextureName Resources::NameOfAlpha(const AlphaTexture& texture) {
    if (texture.Values().empty()) {
        return {white.Name()};
    }
    const TextureShape shape{.Width = texture.Width(),
                             .Height = texture.Height(),
                             .Filter = texture.Filter,
                             .Wrap = texture.Wrap,
                             .HasMipmaps = texture.Mipmaps};
    TextureCopy& copy = textures[texture.Id()];
    if (copy.Storage.Name() != 0 && copy.Shape == shape && copy.Revision == texture.Revision()) {
        return {copy.Storage.Name()};
    }
    if (copy.Storage.Name() == 0 || copy.Shape != shape) {
        copy = {UploadAlpha(texture), shape, texture.Revision()};
        return {copy.Storage.Name()};
    }
    // A glyph atlas grows by a few rows at a time, and a copy of all of it would cost a frame for each new glyph.
    const AlphaTexture::Rows rows = texture.RowsChangedSince(copy.Revision);
    glBindTexture(GL_TEXTURE_2D, copy.Storage.Name());
    // A revision can change without any rows to send; then the copy just takes on the new number.
    if (!rows.IsEmpty()) {
        OverwriteAlphaRows(texture, rows);
    }
    if (shape.HasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    copy.Revision = texture.Revision();
    return {copy.Storage.Name()};
}

// Makes the target on first use and again whenever the texture's size differs, which discards what
// was drawn into the old one.
Target& Resources::TargetOf(const RenderTexture& texture) {
    std::optional<Target>& target = targets[texture.Id()];
    if (!target || !target->HasSize(texture.Width(), texture.Height())) {
        target.emplace(texture.Width(), texture.Height(), TargetKind::Plain);
    }
    return *target;
}

const Program* Resources::ProgramOf(const ShaderVariant& variant) {
    // The entry is made before the build and stays null if that fails, so a broken shader is
    // compiled and logged once and later requests return null at once.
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

// Erasing an entry deletes its OpenGL objects through their handles, so the context must be
// current. Programs stay, since they belong to variants and not to objects that can go.
void Resources::ReleaseUnused() {
    const auto isGone = [](const auto& entry) { return !Object::IsAlive(entry.first); };
    std::erase_if(meshes, isGone);
    std::erase_if(coarseMeshes, isGone);
    std::erase_if(textures, isGone);
    std::erase_if(targets, isGone);
}

}  // namespace Engine::Gpu
