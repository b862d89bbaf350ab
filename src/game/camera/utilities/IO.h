#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace Game::Cameras::IO {

// Files, for the configuration stores and their tools. Whatever cannot be written, moved or deleted throws.

using Path = std::filesystem::path;

bool FileExists(const Path& path);
/// None when there is no such file.
std::optional<std::string> ReadTextFile(const Path& path);
/// These two replace the file, and make its folder if need be.
void WriteTextFile(const Path& path, std::string_view text);
void WriteBinaryFile(const Path& path, std::span<const std::byte> bytes);

/// False when there is no such file.
bool DeleteFile(const Path& path);
/// A file, or a folder with all in it.
void DeleteDir(const Path& path);
/// Within its folder.
void RenameFile(const Path& path, const std::string& newName);
/// False when the source is missing, or the destination exists and is to be kept.
bool CopyFile(const Path& source, const Path& destination, bool overwrite);
/// Everything below a folder, over whatever is in the way.
void CopyDirs(const Path& source, const Path& target);

std::string GetFileName(const Path& path);
std::string GetFileNameWithoutExtension(const Path& path);
/// In lower case, with its dot.
std::string GetExtension(const Path& path);
/// Backslashes become slashes.
std::string ConvertFileSeparators(std::string_view path);

}  // namespace Game::Cameras::IO
