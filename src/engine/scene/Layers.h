#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

template <class T>
class TypeBuilder;

/// The named layers and the tags, which content/config/Layers.json lists.
namespace Layers {

constexpr int Count = 32;

/// Throws for a name that is not listed.
int Index(std::string_view name);

/// Empty for a layer that has no name.
const std::string& Name(int index);

bool IsKnownTag(std::string_view tag);

}  // namespace Layers

/// A set of layers. Content writes a name, a list of names, "Everything", or `{"except": [names]}`.
struct LayerMask {
    static void Describe(TypeBuilder<LayerMask>& type);

    std::uint32_t Bits = 0;

    static const LayerMask Nothing, Everything;

    static constexpr LayerMask OfLayer(int layer) { return {layer >= 0 && layer < Layers::Count ? 1U << layer : 0U}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (Bits & OfLayer(layer).Bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask LayerMask::Nothing{0U}, LayerMask::Everything{~0U};

}  // namespace Engine
