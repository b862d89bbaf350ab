#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

/// The name as code spells it, with namespaces: "Game::Vehicle::CarAlarm".
std::string FullTypeName(const std::type_info& type);

/// The name without namespaces or enclosing classes: "CarAlarm".
std::string ShortTypeName(const std::type_info& type);
std::string_view WithoutScope(std::string_view fullName);

}  // namespace Engine
