/*
 * Ties a pooled controller to the one person it drives, and unties it again. BaseNPC calls Init
 * after taking the controller from its pool and DeInit before giving it back.
 */
#include "game/npc/BaseControllerNPC.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/scene/Essentials.h"
#include "game/npc/BaseNPC.h"

using namespace Engine;

namespace Game::Enemy {

REGISTER_CLASS(BaseControllerNPC);

void BaseControllerNPC::Describe(TypeBuilder<BaseControllerNPC>& type) {
    type.Field("AnimatorWithController", &BaseControllerNPC::AnimatorWithController);
    type.State("CurrentControlledNpc", &BaseControllerNPC::CurrentControlledNpc);
    type.Property("IsInited", &BaseControllerNPC::IsInited);
}

void BaseControllerNPC::Init(Ref<BaseNPC> npc) {
    CurrentControlledNpc = npc;
    isInited = true;
    // Only a controller with a graph of its own needs the person to have an animator.
    if (AnimatorWithController) {
        npc->NPCAnimator->Graph = AnimatorWithController;
    }
}

void BaseControllerNPC::DeInit() {
    CurrentControlledNpc = nullptr;
    isInited = false;
}

}  // namespace Game::Enemy
