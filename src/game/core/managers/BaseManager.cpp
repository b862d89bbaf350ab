/*
 * Settles the parent transform before GetAllChilds runs, so an override of that method can use
 * Group without testing it.
 */
#include "game/core/managers/BaseManager.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {

void BaseManager::Describe(TypeBuilder<BaseManager>& type) {
    type.Priority(Priority::Managers);
    type.Field("Group", &BaseManager::Group);
}

void BaseManager::OnCreate() {
    if (!Group) {
        Group = GetTransform();
    }
    GetAllChilds();
}

}  // namespace Game
