/*
 * Keeps one shared record of the screen's size and of what the game wishes for the cursor and the
 * display's sleep. The setters touch no device: `Window` writes the size here, and hands the
 * wishes to SDL at its next `TakeEvents`. Reading a wish back therefore tells what was asked for,
 * not what SDL has done.
 */
#include "engine/platform/Screen.h"

namespace Engine::Screen {

namespace {

struct {
    int Width = 1280;
    int Height = 720;
    float DotsPerInch = 0.0f;
    bool IsCursorLocked = false;
    bool IsCursorVisible = true;
    bool IsCursorConfined = false;
    bool StaysAwake = false;
} state;

}  // namespace

int Width() {
    return state.Width;
}

int Height() {
    return state.Height;
}

Vector2 Size() {
    return {static_cast<float>(state.Width), static_cast<float>(state.Height)};
}

float Aspect() {
    return Size().x / Size().y;
}

Rect SafeArea() {
    return Rect::FromCorners(Vector2::Zero, Size());
}

float DotsPerInch() {
    return state.DotsPerInch;
}

bool IsCursorLocked() {
    return state.IsCursorLocked;
}

void SetCursorLocked(bool locked) {
    state.IsCursorLocked = locked;
}

bool IsCursorVisible() {
    return state.IsCursorVisible;
}

void SetCursorVisible(bool visible) {
    state.IsCursorVisible = visible;
}

bool IsCursorConfined() {
    return state.IsCursorConfined;
}

void SetCursorConfined(bool confined) {
    state.IsCursorConfined = confined;
}

bool StaysAwake() {
    return state.StaysAwake;
}

void SetStaysAwake(bool awake) {
    state.StaysAwake = awake;
}

void SetSize(int width, int height) {
    // Raising 0 to 1 keeps `Aspect` from dividing by zero.
    state.Width = std::max(width, 1);
    state.Height = std::max(height, 1);
}

void SetDotsPerInch(float dots) {
    state.DotsPerInch = dots;
}

}  // namespace Engine::Screen
