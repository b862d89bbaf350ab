/*
 * Gives the quest and task nodes their shared helpers: one packs dialogue lines into JSON, two
 * read a marker or fall back to the node's own transform.
 */
#include "game/quest/authoring/StoryNode.h"

#include "engine/scene/Essentials.h"
#include "game/core/profile/SuldoSerializier.h"

using namespace Engine;

namespace Game::Quests {

std::string StoryNode::DialogText(const Lines& lines, std::string_view occasion) const {
    if (lines.empty()) {
        return {};
    }
    // The path tells nodes apart and the occasion tells apart one node's dialogues, as in
    // `<path>:Start` and `<path>:End`.
    const std::string name = fmt::format("{}:{}", GetObject().Path(), occasion);
    return SuldoSerializier::JSONSerialize(DialogSystem::Dialog{.DialogName = name, .Replics = lines});
}

Vector3 StoryNode::PositionOf(Ref<Transform> marker) const {
    return marker ? marker->Position() : GetTransform().Position();
}

Quaternion StoryNode::RotationOf(Ref<Transform> marker) const {
    return marker ? marker->Rotation() : GetTransform().Rotation();
}

}  // namespace Game::Quests
