#pragma once

#include <array>
#include <string>
#include <string_view>

// Hints on how an editor should show a field. They change nothing while the game runs.

namespace Game {

/// The lists of texts that a `SelectiveStringAttribute` can name.
namespace SelectiveStringTagsContainer {
inline constexpr std::array<std::string_view, 6> MarkType{"None", "Pickup", "Kill", "Enter", "Exit", "Use"};
}

/// The text is chosen from a list, such as "MarkType".
struct SelectiveStringAttribute {
    std::string ValidTagsContainerName;
};

/// A line, with a title if there is one, stands above the field.
struct SeparatorAttribute {
    std::string title;
};

/// The field is shown but cannot be edited.
struct ShowOnlyAttribute {};

/// The text is chosen from the scenes.
struct SceneAttribute {};

/// The editor makes the identifier up.
struct UniqueIdentifierAttribute {};

}  // namespace Game
