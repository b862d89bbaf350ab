/*
 * Supplies the end that steps have in common, with an optional report to the manager.
 */
#include "game/ui/cutscenes/Cutscene.h"

#include "engine/scene/Essentials.h"
#include "game/ui/cutscenes/CutsceneManager.h"

using namespace Engine;

namespace Game::GlobalComponent {

void Cutscene::Describe(TypeBuilder<Cutscene>& type) {
    type.Field("Name", &Cutscene::Name);
    type.Field("IsMainAction", &Cutscene::IsMainAction);
    type.State("IsPlaying", &Cutscene::IsPlaying);
}
REGISTER_CLASS(Cutscene);

void Cutscene::EndScene(bool isCheck) {
    // Cleared before the report, because `CheckFrame` looks for steps that are still playing.
    IsPlaying = false;
    if (isCheck) {
        mainManager->CheckFrame(this);
    }
}

}  // namespace Game::GlobalComponent
