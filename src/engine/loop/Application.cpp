/*
 * Builds the world and its surroundings from the options, then drives them frame by frame. In real
 * time each pass sleeps until the next beat, passes window events to the input signal, settles
 * pause and quit, and only then runs a frame. A caller can also step frames itself through
 * RunFrame, with no window. Pause and quit act once per change: they notify the world first and
 * save preferences after, so preferences set in answer are saved too.
 */
#include "engine/loop/Application.h"

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/loop/FramePacer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/content/Content.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Fonts.h"

namespace Engine {

namespace {

constexpr std::string_view LogFile = "log.txt";
constexpr std::chrono::milliseconds PausedNap{50};

std::string Setting(const char* name) {
    return Content::Document("config/Application").at(name).get<std::string>();
}

}  // namespace

void ApplicationOptions::SetSize(std::string_view text) {
    constexpr long long LargestSide = 8192;
    const List<std::string> sides = Text::Split(text, 'x');
    const auto side = [&](int index) {
        // A wrong number of sides or a failed parse becomes 0, which the range check rejects, so
        // "1280" and "0x720" throw the same error.
        const long long pixels = sides.Count() == 2 ? Text::ParseInteger(sides[index]).value_or(0) : 0;
        if (pixels < 1 || pixels > LargestSide) {
            throw Error("\"{}\" is not a size such as 1280x720, with sides from 1 to {}.", text, LargestSide);
        }
        return static_cast<int>(pixels);
    };
    Width = side(0);
    Height = side(1);
}

Application::Application(const ApplicationOptions& options) {
    Fonts::Load();
    Screen::SetSize(options.Width, options.Height);
    // The folder is opened before the world exists, and ownsDataFolder makes the destructor close
    // just what was opened here.
    if (!options.DataFolder.empty()) {
        DataFolder::Open(options.DataFolder);
        ownsDataFolder = true;
        Log::OpenFile(options.DataFolder / LogFile);
    }
    world = std::make_unique<World>(options.Seed);
    if (options.HasWindow) {
        window = Window::Open({Setting("Title"), options.Width, options.Height, options.IsFullscreen});
        Audio::OpenDevice();
    }
}

Application::~Application() {
    // Components may still store something as they are destroyed.
    world.reset();
    if (ownsDataFolder) {
        DataFolder::Close();
    }
}

void Application::Start(std::string_view scene) {
    const bool hasManagers = Content::Document("config/Application").contains("KeepAlive");
    // The exchange comes first so that the first call marks the program started whatever its
    // scene; later calls never bring the managers in again.
    if (!std::exchange(hasStarted, true) && !scene.empty() && hasManagers) {
        Instantiate(Template::Load(Setting("KeepAlive"))).KeepAlive();
    }
    Scenes::LoadNow(scene.empty() ? Setting("FirstScene") : std::string(scene));
}

void Application::RunFrame(double realSeconds, bool isDrawn) {
    if (isDrawn) {
        SystemOf<Graphics>();
    }
    world->RunFrame(realSeconds, isDrawn);
}

DrawCounts Application::LastDrawCounts() const {
    // Without a Graphics system yet, the answer is default counts.
    const Graphics* graphics = ExistingSystem<Graphics>();
    return graphics ? graphics->LastFrameCounts() : DrawCounts{};
}

DrawTimes Application::LastDrawTimes() const {
    const Graphics* graphics = ExistingSystem<Graphics>();
    return graphics ? graphics->LastFrameTimes() : DrawTimes{};
}

void Application::SetPaused(bool paused) {
    // hasQuit is tested first, so after quitting isPaused stays as it was and nothing is notified
    // or saved again.
    if (!hasQuit && std::exchange(isPaused, paused) != paused) {
        Log::Info("{}", paused ? "Paused" : "Resumed");
        world->NotifyPause(paused);
        Preferences::Save();
    }
}

void Application::Quit() {
    if (!std::exchange(hasQuit, true)) {
        Log::Info("Quitting");
        world->NotifyQuit();
        Preferences::Save();
    }
}

void Application::Run() {
    if (!window) {
        throw Error("an application without a window cannot run in real time");
    }
    Platform::CatchQuitSignals();
    FramePacer pacer;
    while (!hasQuit) {
        // While paused, window events are still taken about every 50 ms.
        std::this_thread::sleep_until(isPaused ? FramePacer::Clock::now() + PausedNap : pacer.NextFrameTime());
        TakeWindowEvents();
        if (isPaused || hasQuit) {
            // A fresh pacer forgets the last frame's time, so the first frame after a pause lasts
            // one beat, not the whole pause.
            pacer = FramePacer();
        } else {
            RunFrame(pacer.BeginFrame(FramePacer::Clock::now(), Platform::TargetFrameRate()), true);
        }
        if (!window->IsMinimised()) {
            window->SetVerticalSync(Platform::VerticalSync());
            SystemOf<Graphics>().ShowInWindow();
        }
    }
}

void Application::TakeWindowEvents() {
    for (const InputEvent& event : window->TakeEvents()) {
        Platform::InputReceived().Emit(event);
    }
    // Window focus decides the pause on every pass, so it replaces a Pause or Resume called from
    // elsewhere.
    SetPaused(!window->IsInFront());
    if (window->IsCloseRequested() || Platform::WasToldToQuit() || world->IsQuitRequested()) {
        Quit();
    }
}

}  // namespace Engine
