/*
 * Turns the command line into options and a script, runs it and reports the outcome as an exit
 * code. The script is either read from a file or made up from the names given to `--view`, and
 * both kinds then go through the same RunScript.
 */
#include <CLI/CLI.hpp>

#include "tools/drive/Run.h"
#include "tools/drive/Viewer.h"

// Only setting up the options can throw outside the block below, and that only when memory runs out.
int main(int argumentCount, char** arguments) {  // NOLINT(bugprone-exception-escape)
    Drive::Options options;
    std::string scriptFile;
    std::vector<std::string> viewed;
    std::string size = "1280x720";

    CLI::App commandLine("Runs Street Brawl from a script, with no display or sound card, as fast as it can.");
    CLI::Option* scriptOption = commandLine.add_option("SCRIPT", scriptFile, "The play script");
    commandLine.add_option("--view", viewed, "Instead of a script: picture these models or layouts, each in NAME.png")
        ->excludes(scriptOption);
    commandLine.add_option("--data-dir", options.Application.DataFolder,
                           "Saves and settings; by default a fresh folder");
    commandLine.add_option("--seed", options.Application.Seed, "Seed of the random source")->capture_default_str();
    commandLine.add_option("--size", size, "Screen size, WxH")->capture_default_str();
    commandLine.add_flag("--draw", options.DrawsEveryFrame, "Draw every frame, not only screenshots");
    commandLine.add_option("--out", options.OutFolder, "Folder for screenshots");
    commandLine.add_option("--report", options.ReportFile, "File for the run's figures, as JSON");

    // Tells the last handler which stage failed: errors up to and including reading the script
    // exit as Unreadable, later ones as Failed.
    Drive::ExitCode onFailure = Drive::Unreadable;
    try {
        commandLine.parse(argumentCount, arguments);
        if (scriptFile.empty() && viewed.empty()) {
            // Thrown as a parse error so that CLI11 words and reports it like its own. Giving both
            // a script and `--view` is already refused by the parse.
            throw CLI::RequiredError("SCRIPT");
        }
        options.Application.SetSize(size);
        const Drive::Script script = viewed.empty() ? Drive::ReadScript(scriptFile) : Drive::ViewingScript(viewed);
        onFailure = Drive::Failed;
        return Drive::RunScript(script, options);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for `--help`, with exit code 0, which counts as Passed. This handler
        // must stay first, since ParseError is a std::exception too.
        return commandLine.exit(error) == 0 ? Drive::Passed : Drive::Unreadable;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return onFailure;
    }
}
