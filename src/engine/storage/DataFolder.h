#pragma once

#include <filesystem>

/// The one folder that holds saves, settings, the log and screenshots.
///
/// Until a folder is opened nothing touches the disk: preferences and save files live in memory, which suits tests.
namespace Engine::DataFolder {

/// `$XDG_DATA_HOME/streetbrawl`, or `~/.local/share/streetbrawl` when that variable is not set.
std::filesystem::path DefaultPath();

/// Creates the folder if need be and opens the preference store in it. Throws when it cannot be written.
void Open(const std::filesystem::path& path);

/// Lets go of the folder. Preferences and save files are in memory again, and empty.
void Close();

bool IsOpen();

/// The open folder; empty when there is none.
const std::filesystem::path& Path();

}  // namespace Engine::DataFolder
