#pragma once

#include "engine/scene/Component.h"

namespace Game::Quests {

/// Keeps the label beside it on what the marked quest asks for now.
class QuestStatusLine final : public Engine::Component {
protected:
    void OnFrame() override;
};

}  // namespace Game::Quests
