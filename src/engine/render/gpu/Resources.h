#pragma once

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/render/Pattern.h"
#include "engine/render/Texture.h"
#include "engine/render/gpu/Program.h"
#include "engine/render/gpu/Target.h"

namespace Engine {
class AlphaTexture;
class Mesh;
class RenderTexture;
class Texture;
}  // namespace Engine

namespace Engine::Gpu {

struct MeshBuffers {
    Handle Vertices;
    Handle Indices;
    int IndexCount = 0;
    bool IsPatterned = false;
    PatternSet Patterns;             ///< those of its vertices
    bool IsClearedNearLens = false;  ///< some vertex gives way to the lens
    int Revision = -1;
};

/// The graphics driver's copies of meshes, textures and shaders. Each is made at its first use and renewed when its
/// asset has changed.
class Resources {
public:
    Resources();

    const MeshBuffers& BuffersOf(const Mesh& mesh, bool isCoarse = false);

    /// Plain white for none, and for one without pixels.
    TextureName NameOf(const Texture* texture);

    Target& TargetOf(const RenderTexture& texture);

    /// Null for a shader that does not build, which is logged the first time.
    const Program* ProgramOf(const ShaderVariant& variant);

    /// Frees the copies of assets that have been destroyed.
    void ReleaseUnused();

private:
    /// What a texture's storage was made for; a change within it only writes over the pixels.
    struct TextureShape {
        int Width = 0;
        int Height = 0;
        TextureFilter Filter = TextureFilter::Linear;
        TextureWrap Wrap = TextureWrap::Clamp;
        bool HasMipmaps = false;
        bool IsCompact = false;

        bool operator==(const TextureShape&) const = default;
    };

    struct TextureCopy {
        Handle Storage;
        TextureShape Shape;
        int Revision = -1;
    };

    TextureName NameOfAlpha(const AlphaTexture& texture);

    Handle white;
    std::unordered_map<ObjectId, MeshBuffers> meshes;
    std::unordered_map<ObjectId, MeshBuffers> coarseMeshes;
    std::unordered_map<ObjectId, TextureCopy> textures;
    std::unordered_map<ObjectId, std::optional<Target>> targets;
    std::map<ShaderVariant, std::unique_ptr<Program>> programs;
};

/// Replaces what a buffer holds, and leaves it bound to that point.
void Upload(unsigned bindingPoint, const Handle& buffer, std::span<const std::byte> bytes);

}  // namespace Engine::Gpu
