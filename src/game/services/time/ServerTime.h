#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace Game {

/// The local time in a reply of the time server; none when it holds none.
std::optional<Engine::DateTime> ReadServerTime(std::string_view reply);

/// Asks the server that the settings name, or else the phone's local one. After a failure `onTime` is not called.
/// The handle follows a request over HTTP to its end, answered or not; for the phone's own server it is empty.
Engine::RoutineHandle RequestServerTime(Engine::Component& owner, std::function<void(Engine::DateTime)> onTime);

}  // namespace Game
