#include "game/dialog/PausingView.h"

#include "engine/scene/Essentials.h"
#include "game/core/utilities/GameplayUtils.h"

using namespace Engine;

namespace Game {

void PausingView::Describe(TypeBuilder<PausingView>& type) {
    type.State("timeWasFreezed", &PausingView::timeWasFreezed);
}
REGISTER_CLASS(PausingView);

void PausingView::HoldPause() {
    wantsPause = true;
    if (!GameplayUtils::OnPause()) {
        GameplayUtils::PauseGame();
        timeWasFreezed = true;
    }
}

void PausingView::ReleasePause() {
    wantsPause = false;
    if (std::exchange(timeWasFreezed, false)) {
        GameplayUtils::ResumeGame();
    }
}

void PausingView::OnFrame() {
    if (wantsPause) {
        HoldPause();
    }
}

}  // namespace Game
