#pragma once

#include <string_view>

namespace Engine {

enum class MappingStyle { Plain, Annotated };

/// The words of the annotated form. Saved games hold them, so they can never change.
namespace Annotations {

constexpr const char* Content = "$content";
constexpr const char* Type = "$type";
constexpr const char* Id = "$id";
constexpr const char* Reference = "$ref";
constexpr const char* EntryKey = "Key";
constexpr const char* EntryValue = "Value";

/// A map's own key that begins with this mark is written with a second one, so that it is no annotation.
constexpr char Mark = '$';

constexpr std::string_view FlagTag = "System.Boolean";
constexpr std::string_view IntegerTag = "System.Int32";
constexpr std::string_view LongTag = "System.Int64";
constexpr std::string_view FloatTag = "System.Single";
constexpr std::string_view DoubleTag = "System.Double";
constexpr std::string_view TextTag = "System.String";
constexpr std::string_view DateTag = "System.DateTime";
constexpr std::string_view MapTag = "Map";

}  // namespace Annotations

}  // namespace Engine
