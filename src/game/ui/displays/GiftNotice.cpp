/*
 * Keeps a notice up while an announced text is waiting, and drops it once the weapons panel is
 * open. Clearing comes before the base class's turn, so `Holds` is already false in that same
 * frame.
 */
#include "game/ui/displays/GiftNotice.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace Game::UI {

void GiftNotice::Describe(TypeBuilder<GiftNotice>& type) {
    type.Inherits<SituationNotice>();
    type.Field("Text", &GiftNotice::Text);
    type.Field("Panel", &GiftNotice::Panel);
    type.Property("Announced", &GiftNotice::Announced);
}
REGISTER_CLASS(GiftNotice);

void GiftNotice::OnFrame() {
    if (Panel && Panel->IsActive()) {
        announced.clear();
    }
    if (Text && Holds() && Text->Text() != announced) {
        Text->SetText(announced);
    }
    SituationNotice::OnFrame();
}

}  // namespace Game::UI
