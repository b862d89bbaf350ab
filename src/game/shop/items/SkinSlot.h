#pragma once

#include "engine/base/Enumeration.h"

namespace Game::Items {

/// Where on the hero something is worn: clothes on the slots of his body, accessories on those from `Hat` on.
enum class SkinSlot {
    Head,
    Face,
    Body,
    Arms,
    Forearms,
    Hands,
    Thighs,
    Shins,
    Foots,
    ExternalBody,
    ExternalFoots,
    ExternalForearms,

    Hat = 100,
    Glass,
    Mask,
    LeftBracelet,
    RightBracelet,
    LeftHuckle,
    RightHuckle,
    LeftPalm,
    RightPalm,
    LeftToe,
    RightToe,
};

}  // namespace Game::Items

template <>
struct Engine::EnumRange<Game::Items::SkinSlot> {
    static constexpr int First = 0;
    static constexpr int Last = static_cast<int>(Game::Items::SkinSlot::RightToe);
};
