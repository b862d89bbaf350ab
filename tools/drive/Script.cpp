/*
 * Turns a script's text into commands ready to run. Each line is split into words, its first word
 * is looked up as a command, and the rest are checked against what that command accepts. The
 * helpers throw without naming a place; ReadScript adds file and line number.
 */
#include "tools/drive/Script.h"

#include <fstream>

#include "tools/drive/Command.h"

using namespace Engine;

namespace Drive {

namespace {

/// Blanks part words, except between double quotes, where "\n" is a line break. A "#" that begins a word ends the line.
Arguments SplitWords(std::string_view line) {
    Arguments words;
    bool isInWord = false;
    bool isQuoted = false;
    // Inside a word or a quotation a "#" is plain text: the line a#b #c yields only the word a#b.
    for (std::size_t at = 0; at < line.size() && (isInWord || line[at] != '#'); ++at) {
        if (!isQuoted && std::isspace(static_cast<unsigned char>(line[at]))) {
            isInWord = false;
            continue;
        }
        // An opening quote starts a word as well, so "" gives an empty argument.
        if (!std::exchange(isInWord, true)) {
            words.emplace_back();
        }
        if (line[at] == '"') {
            isQuoted = !isQuoted;
        } else if (isQuoted && line[at] == '\\' && at + 1 < line.size()) {
            // Only n is special after a backslash; any other character stands for itself, which is
            // how a quote gets into a quotation.
            words.back() += line[++at] == 'n' ? '\n' : line[at];
        } else {
            words.back() += line[at];
        }
    }
    if (isQuoted) {
        throw Error("a quotation is not closed");
    }
    return words;
}

}  // namespace

// Needs at least one word; ReadScript skips lines that have none.
ScriptLine ReadLine(int number, Arguments words) {
    const Command* command = FindCommand(words.front());
    if (!command) {
        throw Error("there is no command \"{}\"", words.front());
    }
    words.RemoveAt(0);
    const bool countFits = words.Count() >= command->FewestWords && words.Count() <= command->MostWords;
    if (!countFits || (command->IsWellFormed && !command->IsWellFormed(words))) {
        throw Error("expected: {}", command->Usage);
    }
    return {number, command, std::move(words)};
}

Script ReadScript(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // Opening a directory can succeed on Linux, and it would then read as an empty script.
    if (!stream || std::filesystem::is_directory(file)) {
        throw Error("{}: the script cannot be read", file.string());
    }
    Script script{file.string()};
    std::string text;
    for (int number = 1; std::getline(stream, text); ++number) {
        try {
            if (Arguments words = SplitWords(text); !words.empty()) {
                script.Lines.push_back(ReadLine(number, std::move(words)));
            }
        } catch (const Error& error) {
            throw Error("{}:{}: {}", script.File, number, error.what());
        }
    }
    return script;
}

}  // namespace Drive
