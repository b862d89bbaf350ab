/*
 * Writes a run's state as one JSON array and reads it back by position, so both functions must
 * keep the fields in the same order.
 */
#include "tools/drive/Progress.h"

#include <fstream>

using Engine::Json;

namespace Drive {

void SaveProgress(const Progress& progress, const std::filesystem::path& file) {
    const Json fields = Json::array({progress.NextLine, progress.WallClock, progress.Variables, progress.AllowedErrors,
                                     progress.Errors, progress.ClassesCreated, progress.FrameSeconds});
    // Invalid UTF-8 in a text becomes a replacement character; by default dump would throw.
    std::ofstream(file) << fields.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Progress LoadProgress(const std::filesystem::path& file) {
    const Json fields = Json::parse(std::ifstream(file));
    return {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
}

}  // namespace Drive
