#pragma once

#include <string>

#include "engine/base/List.h"

/// Named stopwatches, on the real clock.
namespace Game::Cameras::Profiler {

/// From zero.
void Start(const std::string& name);
/// Does nothing unless that one runs.
void Stop(const std::string& name);
/// A line for each, by name: "Collision 1 [ms] | 1250 [us]".
Engine::List<std::string> GetResults();

}  // namespace Game::Cameras::Profiler
