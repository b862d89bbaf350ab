#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {

class Texture;
template <class T>
class TypeBuilder;

/// Values for a shader's uniforms, by name: a material's own, or one renderer's overrides of them. Names start with an
/// underscore. A uniform that nobody sets is zero, or plain white if it is a texture.
struct MaterialProperties {
    static void Describe(TypeBuilder<MaterialProperties>& type);

    OrderedMap<std::string, float> Floats;
    OrderedMap<std::string, Color> Colors;
    OrderedMap<std::string, Vector4> Vectors;
    OrderedMap<std::string, Ref<Texture>> Textures;

    void SetFloat(const std::string& name, float value) { Floats[name] = value; }
    void SetColor(const std::string& name, Color value) { Colors[name] = value; }
    void SetVector(const std::string& name, Vector4 value) { Vectors[name] = value; }
    void SetTexture(const std::string& name, Ref<Texture> value) { Textures[name] = value; }

    /// A number, colour or vector, widened to four numbers.
    std::optional<Vector4> FindValue(std::string_view name) const;

    int Count() const { return Floats.Count() + Colors.Count() + Vectors.Count() + Textures.Count(); }
};

constexpr Vector4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace Engine
