#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/render/DrawCounts.h"
#include "engine/render/DrawTimes.h"
#include "engine/scene/World.h"

namespace Engine {

class Window;

struct ApplicationOptions {
    int Width = 1280;
    int Height = 720;
    bool HasWindow = false;  ///< without one, OpenGL is not touched until something is drawn
    bool IsFullscreen = false;
    std::filesystem::path DataFolder;  ///< with none, nothing is kept on disk
    std::uint64_t Seed = 1;

    /// From "1280x720". Throws for anything else.
    void SetSize(std::string_view text);
};

/// The running program, the same for a player and for a script: data folder, window, world and the loop around it.
/// content/config/Application.json gives the window's title and the first scene.
class Application {
public:
    /// Throws one sentence when the data folder, the display or the graphics driver is not to be had.
    explicit Application(const ApplicationOptions& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    World& GetWorld() { return *world; }

    /// Loads a scene; with no name, the first one. A start that skips the first scene would miss the managers that
    /// it brings, so it gets the template that the settings name as "KeepAlive".
    void Start(std::string_view scene = {});

    void RunFrame(double realSeconds, bool isDrawn);

    /// Of the last frame that was drawn.
    DrawCounts LastDrawCounts() const;
    DrawTimes LastDrawTimes() const;

    /// These tell every component and then save the preference store. One that changes nothing is ignored.
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    void Quit();

    bool IsPaused() const { return isPaused; }
    bool HasQuit() const { return hasQuit; }

    /// Plays in the window, in real time, until it is closed, the game asks to quit, or a signal says so. While the
    /// window is minimised or behind another, the game is paused and no frames run.
    void Run();

private:
    void SetPaused(bool paused);
    void TakeWindowEvents();

    std::shared_ptr<Window> window;
    std::unique_ptr<World> world;
    bool ownsDataFolder = false;
    bool hasStarted = false;
    bool isPaused = false;
    bool hasQuit = false;
};

}  // namespace Engine
