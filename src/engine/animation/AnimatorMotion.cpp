/*
 * Describes the base class of motions, which has no fields of its own.
 */
#include "engine/animation/AnimatorMotion.h"

#include "engine/reflection/Describe.h"

namespace Engine {

void AnimatorMotion::Describe(TypeBuilder<AnimatorMotion>& /*type*/) {}

}  // namespace Engine
