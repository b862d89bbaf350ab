#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointers/Pointer.h"

namespace Game {

/// Opens the link that is clicked in the label on its object.
class LinkOpener final : public Engine::Component, public Engine::PointerHandler {
public:
    void OnPointerClick(const Engine::Pointer& pointer) override;
};

}  // namespace Game
