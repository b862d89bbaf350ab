/*
 * Four small components that need no caller, each working from its own frame or enable event and
 * sharing nothing with the others. Two deal with time: ScaleFx runs its tween unscaled, and
 * UnscaledTimeParticle moves its particles on while the game stands still. The other two switch
 * objects on or off, one when its timer runs out and one as the hero sits down in a vehicle or
 * gets up.
 */
#include "game/ui/effects/SelfRunningWidgets.h"

#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/Essentials.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game {

void ScaleFx::Describe(TypeBuilder<ScaleFx>& type) {
    type.Field("loop", &ScaleFx::loop);
    type.Field("duration", &ScaleFx::duration);
    type.Field("startScaleValue", &ScaleFx::startScaleValue);
    type.Field("endScaleValue", &ScaleFx::endScaleValue);
}
REGISTER_CLASS(ScaleFx);

void ScaleFx::OnEnable() {
    // Set anew at each enabling, so that the growth starts from startScaleValue and not from
    // wherever the last run left it.
    GetTransform().SetLocalScale(Vector3::One * startScaleValue);
    tween = Tween::Scale(GetTransform(), Vector3::One * endScaleValue, duration).Unscaled();
    if (loop) {
        tween.WithLoops(Tween::Forever, LoopKind::BackAndForth);
    }
}

void UnscaledTimeParticle::Describe(TypeBuilder<UnscaledTimeParticle>& type) {
    type.Field("m_ParticleSystem", &UnscaledTimeParticle::m_ParticleSystem);
}
REGISTER_CLASS(UnscaledTimeParticle);

void UnscaledTimeParticle::OnFrame() {
    constexpr float PausedBelow = 0.01f;
    // Above this time scale nothing is added, so the particles are not advanced a second time by
    // this component.
    if (Time::Scale() < PausedBelow) {
        m_ParticleSystem->Simulate(Time::UnscaledDelta());
    }
}

void TurnOffIn10sec::Describe(TypeBuilder<TurnOffIn10sec>& type) {
    type.Field("timeDelay", &TurnOffIn10sec::timeDelay);
    type.State("timer", &TurnOffIn10sec::timer);
}
REGISTER_CLASS(TurnOffIn10sec);

void TurnOffIn10sec::OnFrame() {
    // Scaled time is used, so the countdown stands still in a pause.
    timer -= Time::Delta();
    if (timer <= 0.0f) {
        GetObject().SetActive(false);
    }
}

void HideMe::Describe(TypeBuilder<HideMe>& type) {
    type.Field("Models", &HideMe::Models);
    type.State("isHiden", &HideMe::isHiden);
}
REGISTER_CLASS(HideMe);

void HideMe::OnFrame() {
    const auto interactions = Character::PlayerInteractionsManager::Instance();
    const bool isSitting = interactions && interactions->sitInVehicle;
    // The models are touched only when the answer changes, so whatever else switches them in
    // between is not overruled in every frame. A missing manager counts as not sitting.
    if (std::exchange(isHiden, isSitting) == isSitting) {
        return;
    }
    for (const Ref<SceneObject>& model : Models) {
        model->SetActive(!isSitting);
    }
}

}  // namespace Game
