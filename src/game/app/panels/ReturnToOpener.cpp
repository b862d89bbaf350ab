#include "game/app/panels/ReturnToOpener.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"
#include "game/core/scenes/MenuPanelManager.h"

using namespace Engine;

namespace Game::UI {

REGISTER_CLASS(ReturnToOpener);

void ReturnToOpener::Describe(TypeBuilder<ReturnToOpener>& type) {
    type.Field("Manager", &ReturnToOpener::Manager);
    type.Field("PlayPanel", &ReturnToOpener::PlayPanel);
    type.Property("Destination", &ReturnToOpener::Destination);
    type.Method("Return", &ReturnToOpener::Return);
}

void ReturnToOpener::OnEnable() {
    // The manager switches the page on while it opens it, so the panel it is leaving is the one that opened the page.
    opener = Manager ? Manager->GetPreviousPanel() : nullptr;
}

Ref<Animator> ReturnToOpener::Destination() const {
    return opener && opener != Find<Animator>() ? opener : PlayPanel;
}

void ReturnToOpener::Return() {
    Manager->OpenPanel(Destination());
}

}  // namespace Game::UI
