/*
 * Shares one pause among several views through a common list, with one view at a time marked as
 * its owner. A view becomes the owner when it asks for the pause and finds the game running. On
 * release, the owner hands that mark to another live holder, and play resumes when there is none.
 */
#include "game/dialog/PausingView.h"

#include "engine/scene/Essentials.h"
#include "game/core/utilities/GameplayUtils.h"

using namespace Engine;

namespace Game {

namespace {

/// The views that want the game paused, in the order in which they began to.
List<Ref<PausingView>>& Holders() {
    static List<Ref<PausingView>> holders;
    return holders;
}

}  // namespace

void PausingView::Describe(TypeBuilder<PausingView>& type) {
    type.State("timeWasFreezed", &PausingView::timeWasFreezed);
}
REGISTER_CLASS(PausingView);

void PausingView::HoldPause() {
    Holders().AddUnique(this);
    wantsPause = true;
    if (!GameplayUtils::OnPause()) {
        GameplayUtils::PauseGame();
        timeWasFreezed = true;
    }
}

void PausingView::ReleasePause() {
    wantsPause = false;
    Holders().RemoveIf([this](const Ref<PausingView>& holder) { return holder == this; });
    if (!std::exchange(timeWasFreezed, false)) {
        return;
    }
    if (const Ref<PausingView> heir = OtherHolder()) {
        // The heir found the game already paused and so never marked itself; without this, its own
        // release would return early and leave the game paused.
        heir->timeWasFreezed = true;
        return;
    }
    GameplayUtils::ResumeGame();
}

Ref<PausingView> PausingView::OtherHolder() const {
    Holders().RemoveIf([](const Ref<PausingView>& holder) { return !holder; });
    for (const Ref<PausingView>& holder : Holders()) {
        if (holder != this && holder->wantsPause && holder->IsEnabled() && holder->GetObject().IsActive()) {
            return holder;
        }
    }
    return nullptr;
}

void PausingView::OnDestroy() {
    Holders().RemoveIf([this](const Ref<PausingView>& holder) { return !holder || holder == this; });
}

void PausingView::OnFrame() {
    // Asking again each frame pauses a game that something else resumed, and this view then owns
    // the new pause.
    if (wantsPause) {
        HoldPause();
    }
}

}  // namespace Game
