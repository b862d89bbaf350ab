/*
 * Asks the label for a link under the pointer and has the device open it; a click on plain text
 * does nothing.
 */
#include "game/services/small/LinkOpener.h"

#include "engine/phone/Device.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(LinkOpener);

void LinkOpener::OnPointerClick(const Pointer& pointer) {
    if (const std::optional<std::string> address = Find<Label>()->LinkAt(pointer.Position)) {
        Phone::Device().OpenUrl(*address);
    }
}

}  // namespace Game
