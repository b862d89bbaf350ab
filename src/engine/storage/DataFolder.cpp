/*
 * Switches the game's storage between one folder on disk and memory. Open readies the folder,
 * drops what was open, points Preferences at a database in it and records the path last. SaveFile
 * asks for that shared path whenever it saves or loads, so the path alone decides where saves go.
 */
#include "engine/storage/DataFolder.h"

#include "engine/base/Error.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace Engine::DataFolder {
namespace {

constexpr const char* FolderName = "streetbrawl";
constexpr const char* PreferencesFileName = "preferences.sqlite";

std::filesystem::path openPath;

std::filesystem::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

void CreateWritableFolder(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // A folder that exists already is no error for create_directories, so access has to ask;
    // adding files to a folder takes both write and search permission.
    if (!error && access(path.c_str(), W_OK | X_OK) != 0) {
        error.assign(errno, std::generic_category());
    }
    if (error) {
        throw Error("The data folder {} cannot be written: {}", path.string(), error.message());
    }
}

}  // namespace

std::filesystem::path DefaultPath() {
    // The convention is that a relative path in the variable counts as not set.
    const std::filesystem::path dataHome = PathFromEnvironment("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : PathFromEnvironment("HOME") / ".local" / "share") / FolderName;
}

void Open(const std::filesystem::path& path) {
    CreateWritableFolder(path);
    // An absolute path keeps its meaning if the working directory changes later.
    const std::filesystem::path folder = std::filesystem::absolute(path);
    // Closing waits until the new folder has proved writable, so a failure there leaves the old
    // one open.
    Close();
    Preferences::UseFile(folder / PreferencesFileName);
    openPath = folder;
}

void Close() {
    openPath.clear();
    Preferences::UseMemory();
    SaveFile::ClearMemory();
}

bool IsOpen() {
    return !openPath.empty();
}

const std::filesystem::path& Path() {
    return openPath;
}

}  // namespace Engine::DataFolder
