/*
 * Stores each text as a file in the open data folder, or in a map while no folder is open. Both
 * ways use the same checked file name, so an identifier is accepted or refused alike in tests and
 * in the game.
 */
#include "engine/storage/SaveFile.h"

#include "engine/base/Error.h"
#include "engine/storage/DataFolder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>

namespace Engine::SaveFile {
namespace {

std::map<std::string, std::string> filesInMemory;

std::string FileName(std::string_view identifier) {
    // The letter is taken as unsigned because isalnum is undefined for negative values, which a
    // plain char can have.
    const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
    if (identifier.empty() || !std::ranges::all_of(identifier, isPlain)) {
        throw Error("\"{}\" cannot name a save file", identifier);
    }
    return std::string(identifier) + ".save";
}

}  // namespace

void Save(std::string_view identifier, std::string_view text) {
    const std::string name = FileName(identifier);
    if (!DataFolder::IsOpen()) {
        filesInMemory[name] = text;
        return;
    }
    // The draft lies in the same folder so that the rename can replace the old file in one step.
    // Identifiers hold no dots, so "slot.save.new" cannot be the file of another save.
    const std::filesystem::path draft = DataFolder::Path() / (name + ".new");
    std::ofstream stream(draft, std::ios::binary);
    stream << text;
    stream.close();
    // Closing flushes the last bytes, so a full disk may show only now; the old save is still
    // untouched.
    if (!stream) {
        throw Error("The save file {} cannot be written", draft.string());
    }
    std::filesystem::rename(draft, DataFolder::Path() / name);
}

std::optional<std::string> Load(std::string_view identifier) {
    const std::string name = FileName(identifier);
    if (!DataFolder::IsOpen()) {
        const auto found = filesInMemory.find(name);
        return found != filesInMemory.end() ? std::optional(found->second) : std::nullopt;
    }
    const std::filesystem::path file = DataFolder::Path() / name;
    if (!std::filesystem::is_regular_file(file)) {
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

void ClearMemory() {
    filesInMemory.clear();
}

}  // namespace Engine::SaveFile
