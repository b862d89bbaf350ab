#pragma once

#include "engine/scene/Priority.h"

namespace Game::Cameras::Order {

/// The priorities of the rig's parts, in creation and in every hook.
constexpr int Stores = Engine::Priority::Managers - 40;
constexpr int Pads = Engine::Priority::Managers - 30;      ///< they write the axes that the input hub reads
constexpr int Services = Engine::Priority::Managers - 20;  ///< collision, input hub and effects
constexpr int Manager = Engine::Priority::Managers - 10;   ///< before the game's managers, which give it a target

}  // namespace Game::Cameras::Order
