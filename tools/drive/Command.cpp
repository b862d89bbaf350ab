/*
 * Keeps the table of script commands, keyed by the first word of each usage text, so "wait
 * SECONDS" is found as "wait". `DRIVE_COMMAND` fills it during static initialisation; the number
 * helpers serve the commands' own code and checks.
 */
#include "tools/drive/Command.h"

#include "engine/base/Text.h"

using namespace Engine;

namespace Drive {

namespace {

std::map<std::string_view, Command>& Commands() {
    // Built on first use, so that a registration from another source's static initialiser finds it
    // ready in whatever order they run.
    static std::map<std::string_view, Command> commands;
    return commands;
}

}  // namespace

bool AddCommand(const Command& command) {
    // The key is a view into the usage text, which must therefore outlive the table. For a name
    // already taken the first command stays and the answer is false.
    return Commands().emplace(command.Usage.substr(0, command.Usage.find(' ')), command).second;
}

const Command* FindCommand(std::string_view name) {
    const auto found = Commands().find(name);
    return found == Commands().end() ? nullptr : &found->second;
}

float ToNumber(std::string_view word) {
    const std::optional<double> number = Text::ParseReal(word);
    if (!number || !std::isfinite(*number)) {
        throw Error("\"{}\" is not a number", word);
    }
    return static_cast<float>(*number);
}

bool AreNumbers(const Arguments& words) {
    return std::ranges::all_of(words, [](const std::string& word) { return Text::ParseReal(word).has_value(); });
}

}  // namespace Drive
