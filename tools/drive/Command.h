#pragma once

#include <string_view>

#include "engine/reflection/Describe.h"
#include "tools/drive/Script.h"

namespace Drive {

class Session;

/// Something that a script can say. It fails the run by throwing.
struct Command {
    static constexpr int AnyNumber = 1000;

    std::string_view Usage;  ///< "wait SECONDS"; the first word is the name
    int FewestWords = 0;
    int MostWords = 0;
    void (*Run)(Session& session, const Arguments& words) = nullptr;
    bool (*IsWellFormed)(const Arguments& words) = nullptr;  ///< an optional check, made when the script is read
};

bool AddCommand(const Command& command);
const Command* FindCommand(std::string_view name);

/// Throws for a word that is not a number.
float ToNumber(std::string_view word);

/// For `Command::IsWellFormed`.
bool AreNumbers(const Arguments& words);

}  // namespace Drive

/// Adds a command from any source of the driver: `DRIVE_COMMAND("wait SECONDS", 1, 1, Wait, AreNumbers);`
#define DRIVE_COMMAND(...) \
    [[maybe_unused]] static const bool ENGINE_JOIN(isCommand, __COUNTER__) = ::Drive::AddCommand({__VA_ARGS__})
