/*
 * Lets content set the friction and bounce values that the material inherits from Surface, along
 * with how each combines with another surface's.
 */
#include "engine/physics/FrictionMaterial.h"

#include "engine/reflection/Describe.h"

namespace Engine {

REGISTER_CLASS(FrictionMaterial);

void FrictionMaterial::Describe(TypeBuilder<FrictionMaterial>& type) {
    type.Field("Friction", &FrictionMaterial::Friction);
    type.Field("Bounciness", &FrictionMaterial::Bounciness);
    type.Field("FrictionCombine", &FrictionMaterial::FrictionCombine);
    type.Field("BounceCombine", &FrictionMaterial::BounceCombine);
}

}  // namespace Engine
