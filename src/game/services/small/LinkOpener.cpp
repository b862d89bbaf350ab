#include "game/services/small/LinkOpener.h"

#include <fmt/format.h>

#include "engine/phone/Device.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "game/core/popups/PopupNotification.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(LinkOpener);

void LinkOpener::OnPointerClick(const Pointer& pointer) {
    if (const std::optional<std::string> address = Find<Label>()->LinkAt(pointer.Position)) {
        OpenPage(*address);
    }
}

void OpenPage(const std::string& address) {
    Phone::Device().OpenUrl(address);
    std::string_view shown = address;
    for (const std::string_view scheme : {"https://", "http://"}) {
        if (shown.starts_with(scheme)) {
            shown.remove_prefix(scheme.size());
        }
    }
    PopupNotification::Show(fmt::format("Opening {} in your browser", shown));
}

}  // namespace Game
