/*
 * Reports a taken quest item to the feed and to the quests, then leaves as other pickups do.
 */
#include "game/pickups/QuestPickUp.h"

#include "engine/scene/Essentials.h"
#include "game/character/QuestLinks.h"
#include "game/pickups/feed/InGameLogManager.h"

using namespace Engine;

namespace Game::PickUps {

void QuestPickUp::Describe(TypeBuilder<QuestPickUp>& type) {
    type.Inherits<PickUp>();
    type.Field("type", &QuestPickUp::type);
}
REGISTER_CLASS(QuestPickUp);

void QuestPickUp::TakePickUp() {
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::QuestItem, EnumName(type));
    // Sent before the base call, while position and task still belong to this use of the item.
    Character::QuestLinks::QuestItemPicked(GetTransform().Position(), type, RelatedTask);
    PickUp::TakePickUp();
}

}  // namespace Game::PickUps
