#pragma once

#include "engine/scene/Component.h"
#include "game/dialog/Dialog.h"

namespace Game::Quests {

/// The base of the nodes in which quests are written.
class StoryNode : public Engine::Component {
public:
    /// Content writes a dialog as its lines: `[["Speaker", "What he says"], ...]`.
    using Lines = Engine::List<DialogSystem::Dialog::DialogReplica>;

protected:
    /// The text that the quest file carries, named after this node and the occasion; empty without lines.
    std::string DialogText(const Lines& lines, std::string_view occasion) const;

    /// Where the marker stands, or else this node.
    Engine::Vector3 PositionOf(Engine::Ref<Engine::Transform> marker) const;
    /// Which way the marker faces, or else this node.
    Engine::Quaternion RotationOf(Engine::Ref<Engine::Transform> marker) const;
};

}  // namespace Game::Quests
