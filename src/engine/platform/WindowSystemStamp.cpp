/*
 * Turns SDL's raw X11 key messages into time stamps; ListenForKeyStamps must run first, since SDL
 * drops these events by default.
 */
#include "engine/platform/WindowSystemStamp.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace Engine {

std::optional<std::uint32_t> KeyStampOf(const SDL_Event& rawMessage) {
    if (rawMessage.type != SDL_SYSWMEVENT || !rawMessage.syswm.msg) {
        return std::nullopt;
    }
#if defined(SDL_VIDEO_DRIVER_X11)
    const SDL_SysWMmsg& message = *rawMessage.syswm.msg;
    if (message.subsystem == SDL_SYSWM_X11) {
        const XEvent& event = message.msg.x11.event;
        // XEvent is a union, so xkey.time holds a stamp only for these two types.
        if (event.type == KeyPress || event.type == KeyRelease) {
            return static_cast<std::uint32_t>(event.xkey.time);
        }
    }
#endif
    return std::nullopt;
}

void ListenForKeyStamps() {
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

}  // namespace Engine
