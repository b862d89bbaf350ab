#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/pointers/Pointer.h"

namespace Game {

/// Opens the link that is clicked in the label on its object.
class LinkOpener final : public Engine::Component, public Engine::PointerHandler {
public:
    void OnPointerClick(const Engine::Pointer& pointer) override;
};

/// Opens a page in the phone's browser and says so: the browser may take a moment to come up, or come up behind the
/// game, and a tap that seems to do nothing is tapped again.
void OpenPage(const std::string& address);

}  // namespace Game
