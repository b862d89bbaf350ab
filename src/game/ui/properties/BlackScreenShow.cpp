/*
 * Polls the flag that a property teleport raises and answers it with a routine that holds the
 * picture opaque, then thins it out frame by frame.
 */
#include "game/ui/properties/BlackScreenShow.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Picture.h"
#include "game/ui/properties/InteractivePanelContainer.h"

using namespace Engine;

namespace Game {

void BlackScreenShow::Describe(TypeBuilder<BlackScreenShow>& type) {
    type.Field("BlackScreen", &BlackScreenShow::BlackScreen);
}
REGISTER_CLASS(BlackScreenShow);

void BlackScreenShow::OnFrame() {
    if (std::exchange(InteractivePanelContainer::TeleportState, false)) {
        // A teleport during a fade starts again from full black; otherwise two routines would
        // lower the same alpha.
        StopAllRoutines();
        StartRoutine(Fade());
    }
}

Routine BlackScreenShow::Fade() {
    constexpr float BlackSeconds = 2.0f;
    constexpr float AlphaLostAFrame = 0.006f;

    BlackScreen->Color.a = 1.0f;
    BlackScreen->GetObject().SetActive(true);
    co_await Seconds(BlackSeconds);
    while (BlackScreen->Color.a > 0.0f) {
        // Counted in frames: 1 / 0.006 makes 167 steps, about 2.8 seconds at 60 frames a second.
        BlackScreen->Color.a = std::max(BlackScreen->Color.a - AlphaLostAFrame, 0.0f);
        co_await NextFrame();
    }
    BlackScreen->Color.a = 1.0f;
    BlackScreen->GetObject().SetActive(false);
}

}  // namespace Game
