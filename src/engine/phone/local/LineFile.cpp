/*
 * Keeps lines in a file or, with no data folder open, in a list under the same name. Each call
 * chooses anew, and lines kept in memory are not carried over to a folder opened later.
 */
#include "engine/phone/local/LineFile.h"

#include <fstream>

#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/System.h"
#include "engine/storage/DataFolder.h"

namespace Engine::Phone {

namespace {

struct MemoryFiles final : System {
    MemoryFiles() : System("phone files") {}

    OrderedMap<std::string, List<std::string>> Lines;
};

}  // namespace

void LineFile::Append(const std::string& line) const {
    if (!DataFolder::IsOpen()) {
        SystemOf<MemoryFiles>().Lines[name].push_back(line);
    } else if (!(std::ofstream(DataFolder::Path() / name, std::ios::app) << line << '\n' << std::flush)) {
        Log::Warning("{} cannot be written", name);
    }
}

void LineFile::Clear() const {
    if (!DataFolder::IsOpen()) {
        SystemOf<MemoryFiles>().Lines[name].clear();
    } else if (!std::ofstream(DataFolder::Path() / name, std::ios::trunc)) {
        Log::Warning("{} cannot be emptied", name);
    }
}

List<std::string> LineFile::Read() const {
    if (!DataFolder::IsOpen()) {
        return SystemOf<MemoryFiles>().Lines[name];
    }
    // A file that cannot be opened reads as no lines.
    std::ifstream file(DataFolder::Path() / name);
    List<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace Engine::Phone
