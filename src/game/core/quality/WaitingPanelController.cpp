/*
 * Runs a change as a timed routine between showing and hiding a panel, so that the panel is
 * already up when the change stalls the game.
 */
#include "game/core/quality/WaitingPanelController.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {

void WaitingPanelController::Describe(TypeBuilder<WaitingPanelController>& type) {
    type.Field("PanelWaiting", &WaitingPanelController::PanelWaiting);
}
REGISTER_CLASS(WaitingPanelController);

void WaitingPanelController::StartWaiting(std::function<void()> change) {
    // A routine stopped here may leave the panel shown; the new one hides it at its own end.
    StopAllRoutines();
    StartRoutine(Waiting(std::move(change)));
}

Routine WaitingPanelController::Waiting(std::function<void()> change) {
    constexpr float SecondsBefore = 2.0f;
    constexpr float SecondsAfter = 1.0f;
    PanelWaiting->SetActive(true);
    co_await RealSeconds(SecondsBefore);
    change();
    co_await RealSeconds(SecondsAfter);
    PanelWaiting->SetActive(false);
}

}  // namespace Game
