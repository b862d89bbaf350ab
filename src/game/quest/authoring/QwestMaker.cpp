/*
 * Walks a tree of scene objects, makes a quest from each node it accepts and links the quests as
 * parent and child. `Rebuild` checks that it has a container and a manager before it walks the
 * tree, so a failed check writes nothing. The result is a flat list, which goes to the manager's
 * quest file in one call.
 */
#include "game/quest/authoring/QwestMaker.h"

#include "engine/scene/Essentials.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/QuestFile.h"
#include "game/quest/Qwest.h"
#include "game/quest/authoring/QwestNode.h"

using namespace Engine;

namespace Game::Quests {

namespace {

void AddQuestsBelow(const Transform& holder, const std::shared_ptr<Qwest>& parent,
                    List<std::shared_ptr<Qwest>>& quests) {
    for (const Ref<Transform>& child : holder.Children()) {
        const Ref<QwestNode> node = child->Find<QwestNode>();
        if (!node || !child->GetObject().IsSwitchedOn()) {
            // Skips the whole branch: a quest below a switched-off object is left out, whatever
            // its own state.
            continue;
        }
        const std::shared_ptr<Qwest> quest = node->ToPo();
        // Added before the recursion, so parents come first: A with child B, followed by its
        // sibling C, gives A, B, C.
        quests.push_back(quest);
        if (parent) {
            quest->ParentQwest = parent;
            parent->QwestTree.push_back(quest);
        }
        AddQuestsBelow(*child, quest, quests);
    }
}

}  // namespace

void QwestMaker::Describe(TypeBuilder<QwestMaker>& type) {
    type.Method("Rebuild", &QwestMaker::Rebuild);
}
REGISTER_CLASS(QwestMaker);

List<std::shared_ptr<Qwest>> QwestMaker::QuestsBelow(const Transform& container) {
    List<std::shared_ptr<Qwest>> quests;
    AddQuestsBelow(container, nullptr, quests);
    return quests;
}

bool QwestMaker::Rebuild() const {
    if (GetTransform().ChildCount() == 0) {
        Log::Error("QwestContainer not found");
        return false;
    }
    const Ref<GameEventManager> manager = FindInParents<GameEventManager>();
    if (!manager) {
        Log::Error("GameEventManager not found");
        return false;
    }
    manager->SerializedQwests->Write(QuestsBelow(GetTransform().Child(0)));
    return true;
}

}  // namespace Game::Quests
