#pragma once

#include "engine/scene/Component.h"

namespace Game::Quests {

/// Keeps the label beside it on the current task of the marked quest.
class QuestStatusLine final : public Engine::Component {
protected:
    void OnFrame() override;
};

}  // namespace Game::Quests
