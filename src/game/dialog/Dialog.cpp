/*
 * Tells the engine's reflection which fields a dialog and its lines have, each under its member's
 * name. A line is described as a type of its own, because Replics is a list of them.
 */
#include "game/dialog/Dialog.h"

#include "engine/reflection/Describe.h"

using namespace Engine;

namespace Game::DialogSystem {

void Dialog::Describe(TypeBuilder<Dialog>& type) {
    type.Field("DialogName", &Dialog::DialogName);
    type.Field("SaveDialog", &Dialog::SaveDialog);
    type.Field("Replics", &Dialog::Replics);
}
REGISTER_CLASS(Dialog);

void Dialog::DialogReplica::Describe(Engine::TypeBuilder<DialogReplica>& type) {
    type.Field("Actor", &DialogReplica::Actor);
    type.Field("Replica", &DialogReplica::Replica);
}

}  // namespace Game::DialogSystem
