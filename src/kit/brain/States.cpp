/*
 * Registers the ready-made states and the two conditions by class, so that a brain can make them
 * from the names it stores.
 */
#include "kit/brain/States.h"

#include "engine/reflection/Describe.h"

namespace Pellum::Framework {

REGISTER_CLASS(StateDefault);
REGISTER_CLASS(AttackState);
REGISTER_CLASS(AttackState_2);
REGISTER_CLASS(DeathState);
REGISTER_CLASS(FallState);
REGISTER_CLASS(HitState);
REGISTER_CLASS(IdleState);
REGISTER_CLASS(IntroState);
REGISTER_CLASS(MoveState);
REGISTER_CLASS(SkillState);
REGISTER_CLASS(SwingState);
REGISTER_CLASS(AI_Idle);
REGISTER_CLASS(AI_Move);

}  // namespace Pellum::Framework
