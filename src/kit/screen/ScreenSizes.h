#pragma once

#include <array>

#include "engine/base/List.h"
#include "engine/math/Vector.h"

namespace Pellum::Framework {

/// The supported screens, in pixels.
inline constexpr std::array<Engine::Vector2, 15> PortraitScreenSizes{{
    {720, 1280},
    {1080, 1920},
    {480, 800},
    {480, 854},
    {540, 960},
    {600, 1024},
    {800, 1280},
    {1440, 2560},
    {320, 480},
    {1200, 1920},
    {768, 1024},
    {1440, 2960},
    {1080, 2160},
    {600, 1024},
    {800, 1280},
}};

struct SupportScreenSize {
    /// All of them, on their sides.
    static Engine::List<Engine::Vector3> GetScreenSize();
};

struct ScreenSizeBase {
    /// All but the last.
    static Engine::List<Engine::Vector2> GetScreenSizeVertical();
    static Engine::List<Engine::Vector2> GetScreenSizeHorizontal();
};

}  // namespace Pellum::Framework
