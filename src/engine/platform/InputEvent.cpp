/*
 * Finds a key's standard spelling by looking up its SDL scancode.
 */
#include "engine/platform/InputEvent.h"

#include <SDL_keyboard.h>

namespace Engine {

std::string CanonicalKeyName(std::string_view name) {
    return SDL_GetScancodeName(SDL_GetScancodeFromName(std::string(name).c_str()));
}

}  // namespace Engine
