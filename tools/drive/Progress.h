#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/reflection/Json.h"
#include "engine/scene/World.h"

namespace Drive {

/// What a run carries from one process to the next across `restart`.
struct Progress {
    int NextLine = 0;
    std::int64_t WallClock = 0;  ///< in binary form; 0 before the first process has run
    Engine::Json Variables = Engine::Json::object();
    std::vector<std::string> AllowedErrors;
    std::vector<std::string> Errors;
    std::set<std::string> ClassesCreated;
    double FrameSeconds = Engine::World::FrameSeconds;  ///< of the virtual clock, as `frame-rate` sets it
};

void SaveProgress(const Progress& progress, const std::filesystem::path& file);
Progress LoadProgress(const std::filesystem::path& file);

}  // namespace Drive
