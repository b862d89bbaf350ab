#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Game::Quests {

class Qwest;

/// Turns the tree of nodes below its first child into the quest file of the `GameEventManager` above it.
/// The build runs it; the game only reads the file.
class QwestMaker final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QwestMaker>& type);

    /// False, with an error in the log, when it has no such child or manager.
    bool Rebuild() const;

    /// The quests of the nodes below the container that are switched on, parents first.
    static Engine::List<std::shared_ptr<Qwest>> QuestsBelow(const Engine::Transform& container);
};

}  // namespace Game::Quests
