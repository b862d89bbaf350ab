#pragma once

#include "engine/scene/Component.h"

namespace Game::Quests {

/// Keeps the label beside it on the current task of the marked quest. With no quest under way it names the nearest
/// start on the map, and how far it is, so that a player who has just finished one knows where the next begins.
class QuestStatusLine final : public Engine::Component {
protected:
    void OnFrame() override;
};

}  // namespace Game::Quests
