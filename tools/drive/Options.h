#pragma once

#include <filesystem>

#include "engine/loop/Application.h"

namespace Drive {

/// The driver's command line.
struct Options {
    Engine::ApplicationOptions Application;
    bool DrawsEveryFrame = false;
    std::filesystem::path OutFolder = ".";  ///< for screenshots
    std::filesystem::path ReportFile;
};

}  // namespace Drive
