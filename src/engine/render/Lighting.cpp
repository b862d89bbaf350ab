/*
 * Turns the lighting settings into what drawing asks for: the set in force now and the direction
 * to the sun. `Current` hands out a reference into an atmosphere or into the stage, so a change
 * made through it lasts.
 */
#include "engine/render/Lighting.h"

#include "engine/reflection/Describe.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Material.h"
#include "engine/render/Stage.h"

namespace Engine {

REGISTER_CLASS(Lighting);

void Lighting::Describe(TypeBuilder<Lighting>& type) {
    type.Field("SunBearing", &Lighting::SunBearing);
    type.Field("SunHeight", &Lighting::SunHeight);
    type.Field("SunColor", &Lighting::SunColor);
    type.Field("SunStrength", &Lighting::SunStrength);
    type.Field("SkyLight", &Lighting::SkyLight);
    type.Field("GroundLight", &Lighting::GroundLight);
    type.Field("AmbientStrength", &Lighting::AmbientStrength);
    type.Field("FogColor", &Lighting::FogColor);
    type.Field("FogStart", &Lighting::FogStart);
    type.Field("FogEnd", &Lighting::FogEnd);
    type.Field("LowSkyColor", &Lighting::LowSkyColor);
    type.Field("HighSkyColor", &Lighting::HighSkyColor);
    type.Field("FarGroundColor", &Lighting::FarGroundColor);
    type.Field("CloudCount", &Lighting::CloudCount);
    type.Field("Sky", &Lighting::Sky);
}

Lighting& Lighting::Current() {
    Stage& stage = SystemOf<Stage>();
    // The back of the list wins; once it is empty, the stage's own defaults take over again.
    return stage.Atmospheres.empty() ? stage.DefaultLighting : stage.Atmospheres.back()->Lighting;
}

Vector3 Lighting::TowardsSun() const {
    // The pitch is negated because a positive one tips forward downwards. With bearing 90 and
    // height 0 the result is +x.
    return Quaternion::Euler(-SunHeight, SunBearing, 0.0f) * Vector3::Forward;
}

}  // namespace Engine
