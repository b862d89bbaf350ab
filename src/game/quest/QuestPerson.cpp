/*
 * Registers QuestPerson with the engine's reflection and describes its one field, Name.
 */
#include "game/quest/QuestPerson.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Quests {

void QuestPerson::Describe(TypeBuilder<QuestPerson>& type) {
    type.Field("Name", &QuestPerson::Name);
}
REGISTER_CLASS(QuestPerson);

}  // namespace Game::Quests
