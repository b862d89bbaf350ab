#pragma once

#include <cstdint>
#include <optional>

union SDL_Event;

namespace Engine {

/// The window system's own time of a key change, in its milliseconds, from the raw message that comes just before the
/// key's event. Only some window systems give it.
std::optional<std::uint32_t> KeyStampOf(const SDL_Event& rawMessage);

/// Asks for the raw messages that carry the stamps.
void ListenForKeyStamps();

}  // namespace Engine
