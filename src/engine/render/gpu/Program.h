#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Matrix.h"
#include "engine/render/gpu/Handle.h"
#include "engine/render/gpu/ShaderSource.h"

namespace Engine::Gpu {

/// The vertex inputs, which have the same place in every program. A shader spells them with a leading "a".
enum class Attribute { Position, Normal, Uv, Color, Surface, Extra, PlacementX, PlacementY, PlacementZ, Tint };

/// A texture object, as a uniform's value.
struct TextureName {
    unsigned Name = 0;
};

/// A vector serves for any uniform of one to four floats.
using UniformValue = std::variant<Vector4, Matrix4, std::span<const Vector4>, TextureName>;

/// A uniform that a program really reads.
struct Uniform {
    std::string Name;
    int Location = 0;
    unsigned Type = 0;
    int TextureUnit = -1;  ///< for samplers

    bool IsSampler() const { return TextureUnit >= 0; }

    /// The program must be in use.
    void Set(const UniformValue& value) const;
};

/// A compiled and linked shader.
class Program {
public:
    /// Throws with the compiler's message.
    Program(const std::filesystem::path& folder, const ShaderVariant& variant);

    void Use() const;
    const std::vector<Uniform>& Uniforms() const { return uniforms; }

private:
    void ListUniforms();

    Handle handle = Handle::NewProgram();
    std::vector<Uniform> uniforms;
};

}  // namespace Engine::Gpu
