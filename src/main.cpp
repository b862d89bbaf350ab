/*
 * Starts the game: reads the command line into the application's options, runs the application
 * until it ends, and turns an exception into a log line and a failing exit code.
 */
#include <CLI/CLI.hpp>

#include "engine/base/Log.h"
#include "engine/loop/Application.h"
#include "engine/storage/DataFolder.h"

using namespace Engine;

// Only setting up the options can throw outside the block below, and that only when memory runs out.
int main(int argumentCount, char** arguments) {  // NOLINT(bugprone-exception-escape)
    ApplicationOptions options{.HasWindow = true};
    std::string size = "1280x720";
    std::string dataFolder = DataFolder::DefaultPath();
    std::string scene;

    CLI::App commandLine("Street Brawl, an open-world superhero game.");
    commandLine.add_option("--size", size, "The window's size in pixels")->type_name("WxH")->capture_default_str();
    commandLine.add_flag("--fullscreen", options.IsFullscreen, "Fill the screen");
    commandLine.add_option("--data-dir", dataFolder, "Where saves, settings and the log are kept")->type_name("DIR");
    commandLine.add_option("--scene", scene, "Start in this scene instead of the first one")->type_name("NAME");
    // Returns from main right here with CLI11's exit code after --help or a bad option, before the
    // application is made.
    CLI11_PARSE(commandLine, argumentCount, arguments);

    try {
        options.SetSize(size);
        options.DataFolder = dataFolder;
        options.Seed = std::chrono::system_clock::now().time_since_epoch().count();
        // Lives inside the block, so when Start or Run throws it is destroyed before the failure
        // is logged below.
        Application application(options);
        application.Start(scene);
        application.Run();
    } catch (const std::exception& failure) {
        Log::Write(Log::Level::Error, failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
