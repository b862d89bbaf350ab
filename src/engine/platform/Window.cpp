/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's event queue into the engine's
 * input events. `Open` and `ForDrawing` both start video before they call `Create`, and the
 * destructor takes everything down again. Each `TakeEvents` first hands the wishes stored in
 * `Screen` to SDL, then drains the queue: window events update the flags and the measured size,
 * and the rest is translated. On the way, SDL's points with y down become pixels with y up, by the
 * scale that `MeasureScreen` last worked out.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/base/Error.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WindowSystemStamp.h"

namespace Engine {

namespace {

// Weak, so that it does not keep the window alive: once the last holder lets go, `lock` gives null
// and `ForDrawing` makes a new context.
std::weak_ptr<Window> openWindow;

// The hints come before the start of video, which reads some of them only then. SDL's own signal
// handlers would take SIGINT and SIGTERM for themselves; the two touch hints stop it from
// inventing mouse events for fingers and the reverse. With click-through, the click that brings
// the window to the front also counts as a click in the game.
void StartVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    ListenForKeyStamps();
}

/// Without a display SDL quietly falls back on drivers that show nothing.
bool HasDisplay() {
    // The driver is null when video failed to start. Counting that as "dummy" lets this one test
    // catch a failed start too.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "dummy";
    return name != "dummy" && name != "offscreen" && name != "evdev";
}

/// A window larger than the desktop would open with its edges, and the controls along them, off the screen.
WindowOptions FittedToDesktop(WindowOptions options) {
    SDL_Rect usable;
    // If SDL cannot tell the free area of the first display, the wished size stands.
    if (!options.IsFullscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const WindowSize fitted = FitWindowToDesktop({options.Width, options.Height}, {usable.w, usable.h});
        options.Width = fitted.Width;
        options.Height = fitted.Height;
    }
    return options;
}

/// Where the system's pointer is in the window, in points from its top left.
SDL_Point PointerIn(SDL_Window* window) {
    SDL_Point pointer{};
    SDL_Point corner{};
    // Both positions are in desktop coordinates, so their difference is relative to the window. It
    // can be negative or beyond the window's size when the pointer is outside.
    SDL_GetGlobalMouseState(&pointer.x, &pointer.y);
    SDL_GetWindowPosition(window, &corner.x, &corner.y);
    return {pointer.x - corner.x, pointer.y - corner.y};
}

// Flips y by the current height: in a screen 720 pixels high, 20 from the top becomes 700 from the
// bottom.
Vector2 FromTopLeft(Vector2 pixels) {
    return {pixels.x, Screen::Size().y - pixels.y};
}

std::optional<InputEvent> TranslateButton(const SDL_MouseButtonEvent& event, Vector2 position) {
    // The place in this array is the engine's button number. SDL counts left 1, middle 2, right 3,
    // so its 3 is found at index 1. Side buttons are not found and are dropped.
    constexpr std::array<int, 3> Buttons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    const auto found = std::ranges::find(Buttons, event.button);
    if (found == Buttons.end()) {
        return std::nullopt;
    }
    return MouseButtonEvent{static_cast<int>(found - Buttons.begin()), event.state == SDL_PRESSED, position};
}

std::optional<InputEvent> TranslateFinger(const SDL_TouchFingerEvent& event, FingerEvent::Kind kind) {
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return std::nullopt;
    }
    // SDL gives finger positions as fractions of the window, so they scale by the screen's size
    // and not by `pixelsPerPoint`: 0.5 across 1280 pixels is 640.
    return FingerEvent{event.fingerId, kind, FromTopLeft(Vector2::Scale({event.x, event.y}, Screen::Size()))};
}

std::optional<InputEvent> Translate(const SDL_Event& event, Vector2 pixelsPerPoint) {
    const auto pixels = [pixelsPerPoint](int x, int y) {
        return Vector2::Scale({static_cast<float>(x), static_cast<float>(y)}, pixelsPerPoint);
    };
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) {
                return std::nullopt;
            }
            // `Age` stays at its default of -1 here; `TakeEvents` fills it in, since only it has
            // the stamps.
            return KeyEvent{SDL_GetScancodeName(event.key.keysym.scancode), event.type == SDL_KEYDOWN};
        case SDL_TEXTINPUT:
            return TextEvent{event.text.text};
        case SDL_MOUSEMOTION:
            // The position is flipped about the screen's height, but the motion is a difference,
            // so only its y sign changes.
            return MouseMoveEvent{FromTopLeft(pixels(event.motion.x, event.motion.y)),
                                  pixels(event.motion.xrel, -event.motion.yrel)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return TranslateButton(event.button, FromTopLeft(pixels(event.button.x, event.button.y)));
        case SDL_MOUSEWHEEL:
            return MouseWheelEvent{event.wheel.preciseY};
        case SDL_FINGERDOWN:
            return TranslateFinger(event.tfinger, FingerEvent::Kind::Down);
        case SDL_FINGERMOTION:
            return TranslateFinger(event.tfinger, FingerEvent::Kind::Move);
        case SDL_FINGERUP:
            return TranslateFinger(event.tfinger, FingerEvent::Kind::Up);
        default:
            return std::nullopt;
    }
}

}  // namespace

WindowSize FitWindowToDesktop(WindowSize wished, WindowSize desktop) {
    if (wished.Width <= desktop.Width && wished.Height <= desktop.Height) {
        return wished;
    }
    constexpr int NarrowestAcross = 4;
    constexpr int NarrowestUp = 3;
    constexpr int WidestAcross = 21;
    constexpr int WidestUp = 9;
    // At most one of the two cuts bites. A 1080 x 1920 desktop gives a height of 1080 * 3 / 4 =
    // 810, and the width stays 1080; a 3840 x 1080 one keeps its height and is cut to 1080 * 21 /
    // 9 = 2520 across. Multiplying first matters, as 3 / 4 alone is 0 in whole numbers.
    WindowSize fitted = desktop;
    fitted.Height = std::min(fitted.Height, fitted.Width * NarrowestUp / NarrowestAcross);
    fitted.Width = std::min(fitted.Width, fitted.Height * WidestAcross / WidestUp);
    return fitted;
}

std::shared_ptr<Window> Window::Open(const WindowOptions& options) {
    StartVideo();
    if (!HasDisplay()) {
        // No `Window` exists yet whose destructor would balance `StartVideo`, so it is done by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error(
            "There is no display to open a window on: start the game on a desktop, or under xvfb-run from the "
            "package xvfb.");
    }
    const unsigned fullscreen = options.IsFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    std::shared_ptr<Window> window =
        Create(FittedToDesktop(options), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen);
    window->isOnDisplay = true;
    window->MeasureScreen();
    // Stays 0, which `Screen` takes as unknown, when SDL has no answer.
    float dotsPerInch = 0.0f;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window->handle), &dotsPerInch, nullptr, nullptr);
    Screen::SetDotsPerInch(dotsPerInch);
    return window;
}

std::shared_ptr<Window> Window::ForDrawing() {
    if (std::shared_ptr<Window> window = openWindow.lock()) {
        return window;
    }
    // The override priority beats a driver chosen in the environment. It has to be set before
    // `StartVideo` picks the driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    StartVideo();
    return Create({.Width = 1, .Height = 1}, SDL_WINDOW_HIDDEN);
}

std::shared_ptr<Window> Window::Create(const WindowOptions& options, unsigned flags) {
    // SDL picks the window's pixel format from these attributes, so they must be set before
    // `SDL_CreateWindow`.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Frames are drawn elsewhere and copied in, so the window itself needs no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // `make_shared` cannot reach the private constructor, but a local class of a member function
    // can. The shared pointer also remembers the real type, so it deletes the right one without a
    // virtual destructor.
    struct Constructible final : Window {};
    std::shared_ptr<Window> window = std::make_shared<Constructible>();
    window->handle = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.Width, options.Height, flags | SDL_WINDOW_OPENGL);
    window->context = window->handle ? SDL_GL_CreateContext(window->handle) : nullptr;
    // A failed window leaves the context null too, so one test covers both. On the throw, the
    // shared pointer runs the destructor, which skips what was never made and shuts video down.
    if (!window->context) {
        throw Error("OpenGL ES 3.0 is not available ({}): install the packages libgl1-mesa-dri and libegl-mesa0.",
                    SDL_GetError());
    }
    openWindow = window;
    return window;
}

// Goes in the reverse order of creation: the context needs its window, and both need the video
// subsystem. SDL counts its starts, so this ends only the one that `StartVideo` made.
Window::~Window() {
    if (context) {
        SDL_GL_DeleteContext(context);
    }
    if (handle) {
        SDL_DestroyWindow(handle);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::vector<InputEvent> Window::TakeEvents() {
    ApplyScreenWishes();
    std::vector<InputEvent> events;
    // Read once before polling, so that the ages of all keys in this batch count back from the
    // same moment.
    const Uint32 takenAt = SDL_GetTicks();
    // While the mouse is captured SDL only follows its travel, so a button tells where SDL thinks the mouse is, not the
    // system's pointer, which anything else may have moved. That button may be read once the mouse is free, as a
    // click on what lies under the pointer.
    const bool isCaptured = SDL_GetRelativeMouseMode() == SDL_TRUE;
    // The window system's stamp arrives in an event of its own, just ahead of the key it belongs
    // to. `continue` carries it over to the next event, and the reset at the loop's end keeps it
    // from sticking to a later key.
    std::optional<std::uint32_t> keyStamp;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_SYSWMEVENT) {
            keyStamp = KeyStampOf(event);
            continue;
        }
        if (event.type == SDL_QUIT) {
            isCloseRequested = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            NoteWindowEvent(event.window.event);
        } else if (std::optional<InputEvent> input = Translate(event, pixelsPerPoint)) {
            if (KeyEvent* key = std::get_if<KeyEvent>(&*input)) {
                key->Age = AgeOfKey(event.key.timestamp, keyStamp, takenAt);
            }
            if (MouseButtonEvent* button = std::get_if<MouseButtonEvent>(&*input); button && isCaptured) {
                const SDL_Point pointer = PointerIn(handle);
                button->Position = FromTopLeft(
                    Vector2::Scale({static_cast<float>(pointer.x), static_cast<float>(pointer.y)}, pixelsPerPoint));
            }
            events.push_back(std::move(*input));
        }
        keyStamp.reset();
    }
    return events;
}

float Window::AgeOfKey(std::uint32_t deliveredAt, std::optional<std::uint32_t> stamp, std::uint32_t takenAt) {
    // SDL stamps an event when it fetches it, which is only when we ask: all of a frame's keys would look as if they
    // changed at its end. The window system's own stamp tells when the key really changed.
    if (stamp) {
        return keyClock.AgeOf(*stamp, deliveredAt, takenAt);
    }
    // An event fetched during polling can be newer than `takenAt`. With 1002 against 1000, the
    // unsigned difference would wrap to some 49 days, so it counts as 0; with 990 the age is 0.01
    // seconds.
    return SDL_TICKS_PASSED(deliveredAt, takenAt) ? 0.0f : static_cast<float>(takenAt - deliveredAt) / 1000.0f;
}

void Window::ApplyScreenWishes() {
    const bool locks = Screen::IsCursorLocked();
    // The mode is switched only when the wish differs from it, so the pointer is not warped on
    // every frame. Its place is read before the switch, which may move it.
    if (locks != (SDL_GetRelativeMouseMode() == SDL_TRUE)) {
        // Freed, SDL would put the pointer back where it thinks the mouse went while captured; it stays where it is,
        // where a click made as the mouse was freed has landed.
        const SDL_Point pointer = PointerIn(handle);
        SDL_SetRelativeMouseMode(locks ? SDL_TRUE : SDL_FALSE);
        if (!locks) {
            SDL_WarpMouseInWindow(handle, pointer.x, pointer.y);
        }
    }
    SDL_SetWindowMouseGrab(handle, Screen::IsCursorConfined() ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(Screen::IsCursorVisible() ? SDL_ENABLE : SDL_DISABLE);
    if (Screen::StaysAwake()) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Window::MeasureScreen() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(handle, &width, &height);
    Screen::SetSize(width, height);
    SDL_GetWindowSize(handle, &width, &height);
    // Uses the size just stored in `Screen`, so the order matters. A window of 1280 points with
    // 2560 drawable pixels gives 2; the floor of 1 avoids a division by zero.
    pixelsPerPoint = {Screen::Size().x / static_cast<float>(std::max(width, 1)),
                      Screen::Size().y / static_cast<float>(std::max(height, 1))};
}

void Window::NoteWindowEvent(int kind) {
    switch (kind) {
        // SDL sends this one for changes made by the program as well as by the user.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            MeasureScreen();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            isMinimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            isMinimised = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Kept apart from `isMinimised`, because either alone is enough to make `IsInFront`
            // false, and restoring the window need not bring the keyboard back.
            hasLostFocus = kind == SDL_WINDOWEVENT_FOCUS_LOST;
            break;
        default:
            break;
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(handle);
}

void Window::SetVerticalSync(bool waits) {
    // SDL applies the interval to the current OpenGL context, so one must be current when this is
    // called.
    SDL_GL_SetSwapInterval(waits ? 1 : 0);
}

}  // namespace Engine
