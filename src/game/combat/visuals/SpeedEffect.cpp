/*
 * Shows streaks while the hero is faster than a threshold. Each frame compares his speed with it,
 * switches the lines and the optional camera, and then sets the depth of the root by the speed and
 * shakes the lines at random.
 */
#include "game/combat/visuals/SpeedEffect.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/combat/HeroAccess.h"

using namespace Engine;

namespace Game::Effects {

void SpeedEffect::Describe(TypeBuilder<SpeedEffect>& type) {
    type.Field("m_SpeedEffectCamera", &SpeedEffect::m_SpeedEffectCamera);
    type.Field("m_RootLines", &SpeedEffect::m_RootLines);
    type.Field("lines", &SpeedEffect::lines);
    type.Field("velocityForEnableEffect", &SpeedEffect::velocityForEnableEffect);
    type.Field("velocityForMaxEffect", &SpeedEffect::velocityForMaxEffect);
    type.Field("minZPos", &SpeedEffect::minZPos);
    type.Field("maxZPos", &SpeedEffect::maxZPos);
    type.Field("deltaRot", &SpeedEffect::deltaRot);
    type.Field("lineLocalZPos", &SpeedEffect::lineLocalZPos);
    type.Field("deltaZ", &SpeedEffect::deltaZ);
}
REGISTER_CLASS(SpeedEffect);

void SpeedEffect::OnFrame() {
    const Ref<Character::Player> hero = Weapons::CurrentHero();
    const bool isMoving = hero && hero->GetObject().IsActive();
    // A missing or inactive hero counts as standing still, which hides the lines.
    const float squaredSpeed = isMoving ? hero->MainRigidbody()->Velocity().LengthSquared() : 0.0f;
    const float squaredThreshold = velocityForEnableEffect * velocityForEnableEffect;
    const bool isShown = squaredSpeed > squaredThreshold;
    m_RootLines->SetActive(isShown);
    if (m_SpeedEffectCamera) {
        m_SpeedEffectCamera->SetEnabled(isShown);
    }
    // While time stands still the lines stay shown but do not flicker.
    if (isShown && Time::Delta() > 0.0f) {
        // The strength follows the squares of the speeds: between 10 and 20, a speed of 15 gives
        // (225 - 100) / (400 - 100), about 0.42 and not 0.5.
        Flicker(Math::InverseLerp(squaredThreshold, velocityForMaxEffect * velocityForMaxEffect, squaredSpeed));
    }
}

void SpeedEffect::Flicker(float strength) {
    Transform& root = m_RootLines->GetTransform();
    root.SetLocalPosition(root.LocalPosition().WithZ(Math::Lerp(minZPos, maxZPos, strength)));
    root.SetLocalEulerAngles({0.0f, 0.0f, Random::Range(-deltaRot, deltaRot)});
    for (const Ref<Transform>& line : lines) {
        // Starts from `lineLocalZPos` each time, not from the present depth, so the random steps
        // never add up to a drift.
        line->SetLocalPosition(line->LocalPosition().WithZ(lineLocalZPos + Random::Range(-deltaZ, deltaZ)));
    }
}

}  // namespace Game::Effects
