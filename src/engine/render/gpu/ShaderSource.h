#pragma once

#include <compare>
#include <filesystem>
#include <string>

namespace Engine::Gpu {

/// One build of a shader file. Each choice is a macro in the source, so that a draw pays only for what it uses.
struct ShaderVariant {
    std::string Name;                ///< of the file in content/shaders, without ".glsl"
    bool IsForMesh = false;          ///< MESH: the geometry is a mesh, not a painter's
    bool IsPatterned = false;        ///< PATTERNED: some vertex of the mesh has a pattern
    bool IsGlazed = false;           ///< GLAZED: some vertex's pattern has panes of glass
    bool IsClearedNearLens = false;  ///< CLEARS_NEAR_LENS: some vertex of the mesh gives way to the lens
    bool IsTextured = false;         ///< TEXTURED: there is a main texture
    bool IsDoubleSided = false;      ///< DOUBLE_SIDED
    int ShadowTaps = 0;              ///< SHADOW_TAPS: 0 without shadows

    auto operator<=>(const ShaderVariant&) const = default;
};

enum class Stage { Vertex, Fragment };

/// The whole text of one stage. A file holds both, told apart by the macros VERTEX and FRAGMENT; it declares what
/// passes between them as `varying` and writes `oColor`. `#include "path"` takes another file in, once.
std::string AssembleShader(const std::filesystem::path& folder, const ShaderVariant& variant, Stage stage);

}  // namespace Engine::Gpu
