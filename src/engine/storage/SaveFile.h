#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Keeps one text under an identifier, as a file of its own in the data folder.
///
/// An identifier is a plain name of letters, digits, '-' and '_'; any other throws, so none can leave the folder.
namespace Engine::SaveFile {

/// Replaces the text in one step: a process that dies meanwhile leaves the old one whole. Throws when it cannot write.
void Save(std::string_view identifier, std::string_view text);

/// None when nothing is saved under the identifier.
std::optional<std::string> Load(std::string_view identifier);

/// Forgets what was saved while no data folder was open; DataFolder calls it.
void ClearMemory();

}  // namespace Engine::SaveFile
