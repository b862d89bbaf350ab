#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace Engine {

/// A JSON value whose objects keep their order. Sources that look inside one include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// Reads JSON with comments. Throws, naming line and column, when it is malformed or an object repeats a key.
Json ParseJson(std::string_view text);

}  // namespace Engine
