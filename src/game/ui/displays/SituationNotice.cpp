/*
 * Sets the notice's active state from Holds(); a derived class that overrides OnFrame() must still
 * call this one.
 */
#include "game/ui/displays/SituationNotice.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::UI {

void SituationNotice::Describe(TypeBuilder<SituationNotice>& type) {
    type.Field("Notice", &SituationNotice::Notice);
}
REGISTER_CLASS(SituationNotice);

void SituationNotice::OnFrame() {
    Notice->SetActive(Holds());
}

}  // namespace Game::UI
