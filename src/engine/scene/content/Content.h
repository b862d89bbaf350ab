#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/List.h"
#include "engine/reflection/Json.h"

/// The files in the content folder. A document's path is relative to that folder and has no ".json".
namespace Engine::Content {

/// The "content" folder beside the program, or beside one of the folders above it.
const std::filesystem::path& Folder();

/// The folder of the running program, where the build also puts what it bakes.
const std::filesystem::path& ProgramFolder();

bool HasDocument(std::string_view path);

/// Parsed once and kept. Throws, naming the file, when it is missing or malformed.
const Json& Document(std::string_view path);

/// The paths of all documents in or below a folder ("" for all), in alphabetical order.
List<std::string> DocumentsIn(std::string_view folder);

/// Any file's text, by its name with extension. Throws when it is missing.
std::string ReadFile(std::string_view file);

/// Offers a document that is in no file, for as long as the world lasts. Tests write their content this way.
void Provide(std::string path, std::string_view jsonText);

/// Loads a document as whatever it is (scene, template, asset or library) without bringing it to life, and throws on
/// any fault. Documents in "config/" have formats of their own and are only parsed.
void Check(std::string_view path);

}  // namespace Engine::Content
