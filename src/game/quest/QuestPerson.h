#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Game::Quests {

/// Someone who speaks in quests, by the name that their dialogs show for him ("Honest Vic"). Their tasks may call him
/// by a word of it ("Meet Vic at the garage").
class QuestPerson final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QuestPerson>& type);

    std::string Name;
};

}  // namespace Game::Quests
