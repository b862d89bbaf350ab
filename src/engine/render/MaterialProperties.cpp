/*
 * Looks a uniform's value up by name across the separate maps for numbers, colours and vectors,
 * and gives it in one common form.
 */
#include "engine/render/MaterialProperties.h"

#include "engine/reflection/Describe.h"
#include "engine/render/Texture.h"

namespace Engine {

void MaterialProperties::Describe(TypeBuilder<MaterialProperties>& type) {
    type.Field("Floats", &MaterialProperties::Floats);
    type.Field("Colors", &MaterialProperties::Colors);
    type.Field("Vectors", &MaterialProperties::Vectors);
    type.Field("Textures", &MaterialProperties::Textures);
}

std::optional<Vector4> MaterialProperties::FindValue(std::string_view name) const {
    // The first map that has the name wins: a number hides a colour or vector of the same name.
    // Textures are not searched.
    if (const float* number = Floats.Find(name)) {
        return Vector4{*number};
    }
    if (const Color* color = Colors.Find(name)) {
        return ToVector(*color);
    }
    const Vector4* vector = Vectors.Find(name);
    return vector ? std::optional(*vector) : std::nullopt;
}

}  // namespace Engine
