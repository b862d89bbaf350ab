/*
 * Wraps the standard file system and stream calls for whole files and folders. Reading, deleting
 * and copying a file first go through FileExists, so a missing file becomes an ordinary result
 * instead of an exception. Binary writing shares the text path, which creates the folder and
 * checks the outcome.
 */
#include "game/camera/utilities/IO.h"

#include <fstream>

#include "engine/base/Error.h"
#include "engine/base/Text.h"

using namespace Engine;

namespace Game::Cameras::IO {

namespace files = std::filesystem;

bool FileExists(const Path& path) {
    // Taking the error code stops the query from throwing, so a path that cannot be examined
    // counts as no file.
    std::error_code unreachable;
    return files::is_regular_file(path, unreachable);
}

std::optional<std::string> ReadTextFile(const Path& path) {
    if (!FileExists(path)) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void WriteTextFile(const Path& path, std::string_view text) {
    // A bare file name has no parent path; making it absolute supplies the current folder.
    files::create_directories(files::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing brings a late failure, such as a full disk, to light here, since the stream's
    // destructor would not report it. A failed open ends here too.
    if (!(file << text << std::flush)) {
        throw Error("cannot write {}", path.string());
    }
}

void WriteBinaryFile(const Path& path, std::span<const std::byte> bytes) {
    WriteTextFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

bool DeleteFile(const Path& path) {
    // The check also protects folders, because remove would delete an empty one.
    return FileExists(path) && files::remove(path);
}

void DeleteDir(const Path& path) {
    files::remove_all(path);
}

void RenameFile(const Path& path, const std::string& newName) {
    files::rename(path, path.parent_path() / newName);
}

bool CopyFile(const Path& source, const Path& destination, bool overwrite) {
    // With neither option, copy_file would throw on an existing destination; skipping makes it
    // return false.
    const auto ifPresent = overwrite ? files::copy_options::overwrite_existing : files::copy_options::skip_existing;
    return FileExists(source) && files::copy_file(source, destination, ifPresent);
}

void CopyDirs(const Path& source, const Path& target) {
    files::create_directories(target);
    files::copy(source, target, files::copy_options::recursive | files::copy_options::overwrite_existing);
}

std::string GetFileName(const Path& path) {
    return path.filename();
}

std::string GetFileNameWithoutExtension(const Path& path) {
    return path.stem();
}

std::string GetExtension(const Path& path) {
    // "Photo.PNG" gives ".png", so callers can compare without regard to case.
    return Text::ToLower(path.extension().string());
}

std::string ConvertFileSeparators(std::string_view path) {
    return Text::Replace(path, "\\", "/");
}

}  // namespace Game::Cameras::IO
