#pragma once

#include "engine/scene/Component.h"

namespace Game::Quests {

/// Holds the people whom quests send the hero to meet. Each child is named after a quest and holds that quest's
/// people, as respawn points; it is switched on only while the quest is under way, so nobody waits for a quest that
/// has not begun, or stands in two places at once.
class QuestPeople final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QuestPeople>& type);

protected:
    void OnFrame() override;
};

}  // namespace Game::Quests
