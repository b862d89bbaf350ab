/*
 * Puts an atmosphere at the back of the `Stage` list when it is enabled and takes it out when it
 * is disabled.
 */
#include "engine/render/Atmosphere.h"

#include "engine/reflection/Describe.h"
#include "engine/render/Stage.h"

namespace Engine {

REGISTER_CLASS(Atmosphere);

void Atmosphere::Describe(TypeBuilder<Atmosphere>& type) {
    type.Field("Lighting", &Atmosphere::Lighting);
}

void Atmosphere::OnEnable() {
    SystemOf<Stage>().Atmospheres.push_back(this);
}

void Atmosphere::OnDisable() {
    SystemOf<Stage>().Atmospheres.Remove(this);
}

}  // namespace Engine
