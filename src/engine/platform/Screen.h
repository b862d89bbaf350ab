#pragma once

#include "engine/math/Geometry.h"

/// The surface that the game is shown on: the window, or what a scripted run pretends it to be.
namespace Engine::Screen {

/// In pixels; never below 1. At first 1280 by 720.
int Width();
int Height();
Vector2 Size();

/// Width over height.
float Aspect();

/// The pixels that no notch or rounded corner hides. On a desktop that is all of them.
Rect SafeArea();

/// 0 when the device does not say.
float DotsPerInch();

/// A locked cursor is hidden and stays in the window, while the mouse goes on reporting its motion.
bool IsCursorLocked();
void SetCursorLocked(bool locked);
bool IsCursorVisible();
void SetCursorVisible(bool visible);

/// A confined cursor moves freely but cannot leave the window.
bool IsCursorConfined();
void SetCursorConfined(bool confined);

/// Whether the display is kept from going to sleep.
bool StaysAwake();
void SetStaysAwake(bool awake);

// For the window and the driver, which alone know these.
void SetSize(int width, int height);
void SetDotsPerInch(float dots);

}  // namespace Engine::Screen
