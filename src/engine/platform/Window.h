#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/EventClock.h"
#include "engine/platform/InputEvent.h"

struct SDL_Window;

namespace Engine {

struct WindowOptions {
    std::string Title;
    int Width = 1280;
    int Height = 720;
    bool IsFullscreen = false;
};

/// A size in points.
struct WindowSize {
    int Width = 0;
    int Height = 0;

    bool operator==(const WindowSize&) const = default;
};

/// The size of a window wished `wished` on a desktop whose free area is `desktop`. A wish that fits is kept. One that
/// does not takes the whole free area, within the shapes from 4:3 to 21:9 that the game is laid out for: cut only
/// where it overflowed, the 1280 x 720 wished on a 1024 x 768 desktop stood 1024 x 720 with bands of the desktop
/// above and below it.
WindowSize FitWindowToDesktop(WindowSize wished, WindowSize desktop);

/// A window with a current OpenGL ES 3 context. There is one at most, and it lives as long as somebody holds it.
class Window {
public:
    /// Opens the game's window and keeps `Screen` in step with it. Throws one sentence that says what is missing.
    static std::shared_ptr<Window> Open(const WindowOptions& options);

    /// The open window or, when there is none, a context that needs no display.
    static std::shared_ptr<Window> ForDrawing();

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// What the player has done since the last call. It also brings the questions below up to date.
    std::vector<InputEvent> TakeEvents();

    /// False for the context that needs no display.
    bool IsOnDisplay() const { return isOnDisplay; }

    bool IsCloseRequested() const { return isCloseRequested; }
    bool IsMinimised() const { return isMinimised; }

    /// False while it is minimised or has lost the keyboard to another window.
    bool IsInFront() const { return !isMinimised && !hasLostFocus; }

    /// Shows what has been drawn into the default framebuffer.
    void Present();

    /// Whether `Present` waits for the display's next refresh.
    void SetVerticalSync(bool waits);

private:
    Window() = default;

    static std::shared_ptr<Window> Create(const WindowOptions& options, unsigned flags);
    void ApplyScreenWishes();
    void MeasureScreen();
    void NoteWindowEvent(int kind);
    /// How long before `takenAt` a key event that SDL fetched at `deliveredAt` happened, in seconds.
    float AgeOfKey(std::uint32_t deliveredAt, std::optional<std::uint32_t> stamp, std::uint32_t takenAt);

    EventClock keyClock;
    SDL_Window* handle = nullptr;
    void* context = nullptr;
    Vector2 pixelsPerPoint = Vector2::One;
    bool isOnDisplay = false;
    bool isCloseRequested = false;
    bool isMinimised = false;
    bool hasLostFocus = false;
};

}  // namespace Engine
