#pragma once

#include <string>

#include "game/core/events/Server.h"

namespace Game {

/// What a red-dot marker stands for has changed; the argument is one of `DotKeys`.
class OnShowDotNotifi final : public BaseEvent<const std::string&> {};

/// Whether the mask widget is opaque.
class OnOpacityMaskChanged final : public BaseEvent<bool> {};

/// For the widget that shows while a video loads.
class OnVideoLoaded final : public BaseEvent<bool> {};

}  // namespace Game
