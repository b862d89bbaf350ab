#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace Engine {

class Component;

/// The named colours and styles of content/config/Theme.json. Any colour in content may be one of these names, alone
/// or followed by an opacity: "amber", "panel 0.5".
namespace Theme {

/// Also reads "#RRGGBB". None for an unknown name.
std::optional<Color> FindColor(std::string_view text);

/// Throws for an unknown name.
Color ColorNamed(std::string_view text);

/// Sets the fields that the style lists for the component's class. Throws for an unknown style.
void ApplyStyle(Component& component, std::string_view style);

}  // namespace Theme

}  // namespace Engine
