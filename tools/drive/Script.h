#pragma once

#include <filesystem>
#include <string>

#include "engine/base/List.h"

namespace Drive {

struct Command;

using Arguments = Engine::List<std::string>;

/// One command of a play script.
struct ScriptLine {
    int Number = 0;
    const Command* Action = nullptr;
    Arguments Words;  ///< those after the command's name
};

struct Script {
    std::string File;
    Engine::List<ScriptLine> Lines;
};

/// Throws, naming file and line, for a missing file, an unknown command or one with the wrong words.
Script ReadScript(const std::filesystem::path& file);

/// One line's words, its command's name first. Throws for an unknown command or one with the wrong words.
ScriptLine ReadLine(int number, Arguments words);

}  // namespace Drive
