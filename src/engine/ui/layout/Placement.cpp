/*
 * Tells reflection the four sides of Insets and how to read them from a shorter JSON form.
 */
#include "engine/ui/layout/Placement.h"

#include <nlohmann/json.hpp>

#include "engine/reflection/ContentReader.h"
#include "engine/reflection/Describe.h"

namespace Engine {

void Insets::Describe(TypeBuilder<Insets>& type) {
    type.Field("Left", &Insets::Left);
    type.Field("Top", &Insets::Top);
    type.Field("Right", &Insets::Right);
    type.Field("Bottom", &Insets::Bottom);
    // One number sets all sides; the pair [8, 4] gives 8 left and right, 4 top and bottom.
    // Anything else returns false and leaves the insets untouched.
    type.ShortForm([](Insets& insets, const Json& json) {
        const bool isPair = json.is_array() && json.size() == 2;
        if (!isPair && !json.is_number()) {
            return false;
        }
        const auto sides = ReadJson<float>(isPair ? json[0] : json);
        const auto ends = ReadJson<float>(isPair ? json[1] : json);
        insets = {sides, ends, sides, ends};
        return true;
    });
}

}  // namespace Engine
