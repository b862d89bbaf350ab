#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Game::Quests {

/// Someone a quest sends the hero to meet, by the name that its tasks call him ("Meet Vic at the garage").
class QuestPerson final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QuestPerson>& type);

    std::string Name;
};

}  // namespace Game::Quests
