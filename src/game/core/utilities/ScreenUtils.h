#pragma once

#include "engine/platform/Screen.h"

namespace Game::ScreenUtils {

/// The screen that the interface is laid out for, in pixels.
inline constexpr int EthalonWidth = 1920;
inline constexpr int EthalonHeight = 1080;

/// How much larger this screen is than that one.
inline float ScaleRatio() {
    return static_cast<float>(Engine::Screen::Width() + Engine::Screen::Height()) / (EthalonWidth + EthalonHeight);
}

/// Pixels to one density-independent pixel; 1 when the device does not say.
inline float DpxRatio() {
    constexpr float BaseDotsPerInch = 160.0f;
    const float dots = Engine::Screen::DotsPerInch();
    return dots == 0.0f ? 1.0f : dots / BaseDotsPerInch;
}

}  // namespace Game::ScreenUtils
