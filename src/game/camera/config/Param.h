#pragma once

#include <string>
#include <variant>

#include "engine/base/List.h"
#include "engine/math/Vector.h"

namespace Engine {
class AnyValue;
}  // namespace Engine

namespace Game::Cameras {

/// The kinds of camera parameter.
enum class ConfigValue { Bool, Range, Vector3, Vector2, String, Selection };

struct RangeParam {
    float value = 0.0f;
    float min = 0.0f;  ///< the ends of the tuning window's slider; they do not limit the value
    float max = 0.0f;

    bool operator==(const RangeParam&) const = default;
};

struct SelectionParam {
    int index = 0;
    Engine::List<std::string> value;  ///< the options

    /// The option's index, or -1.
    int Find(std::string_view option) const { return value.IndexOf(option); }
    bool operator==(const SelectionParam&) const = default;
};

/// The value of one camera parameter. Its alternatives are in the order of `ConfigValue`.
struct Param : std::variant<bool, RangeParam, Engine::Vector3, Engine::Vector2, std::string, SelectionParam> {
    using variant::variant;

    /// From an array such as `["Range", 60, 20, 100]`: the kind, then the values. Throws, saying what is wrong.
    static Param Deserialize(const Engine::AnyValue& array);

    ConfigValue Type() const { return static_cast<ConfigValue>(index()); }
    Engine::AnyValue Serialize() const;
    /// Numbers and vectors ease from one to the other; the other kinds take `to` at once.
    void Interpolate(const Param& from, const Param& to, float t);
};

}  // namespace Game::Cameras
