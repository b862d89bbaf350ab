/*
 * Switches a group of particle emitters on and off in answer to events. The base class silences
 * them at its start and its destruction and leaves the choice of events to `SetTriggerEvent` and
 * `UnsetTriggerEvent`; the flying variant ties them to the player's super flight and to his being
 * enabled or disabled.
 */
#include "game/combat/visuals/TriggerableVFX.h"

#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/Essentials.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/core/managers/GameManager.h"

using namespace Engine;
using namespace Game::Character;

namespace Game::Effects {

void TriggerableVFX::Describe(TypeBuilder<TriggerableVFX>& type) {
    type.Field("ShowDebug", &TriggerableVFX::ShowDebug);
    type.Field("ParticleSystems", &TriggerableVFX::ParticleSystems);
    type.Method("StartVFX", &TriggerableVFX::StartVFX);
    type.Method("StopVFX", &TriggerableVFX::StopVFX);
}
REGISTER_CLASS(TriggerableVFX);

void TriggerableVFX::OnStart() {
    // Must come before the events are set up, since that may start the particles at once and a
    // later stop would silence them.
    StopVFX();
    SetTriggerEvent();
}

void TriggerableVFX::OnDestroy() {
    StopVFX();
    UnsetTriggerEvent();
}

void TriggerableVFX::SetPlaying(bool isPlaying) {
    if (ShowDebug && Managers::GameManager::ShowDebugs) {
        Log::Info("{} {}", Whereabouts(), isPlaying ? "starts" : "stops");
    }
    for (const Ref<ParticleEmitter>& emitter : ParticleSystems) {
        if (isPlaying) {
            emitter->Play();
        } else {
            emitter->Stop();
        }
    }
}

void VFXTriggerableOnFly::Describe(TypeBuilder<VFXTriggerableOnFly>& type) {
    type.Inherits<TriggerableVFX>();
}
REGISTER_CLASS(VFXTriggerableOnFly);

void VFXTriggerableOnFly::SetTriggerEvent() {
    player = FindInParents<Player>();
    // A flight that began before the connections below sends no start event here, so the present
    // state is checked once.
    PlayIfFlying();
    const Ref<AnimationController> movement = player->Find<AnimationController>();
    movement->StartSuperFlyEvent.Connect(this, &TriggerableVFX::StartVFX);
    movement->StopSuperFlyEvent.Connect(this, &TriggerableVFX::StopVFX);
    // Disabling stops the particles, so enabling has to look again whether he is flying.
    player->PlayerEnableEvent.Connect(this, &VFXTriggerableOnFly::PlayIfFlying);
    player->PlayerDisableEvent.Connect(this, &TriggerableVFX::StopVFX);
}

void VFXTriggerableOnFly::UnsetTriggerEvent() {
    // No player is known when this is destroyed before `OnStart` ran, and then nothing was
    // connected either.
    if (!player) {
        return;
    }
    const Ref<AnimationController> movement = player->Find<AnimationController>();
    movement->StartSuperFlyEvent.DisconnectAll(this);
    movement->StopSuperFlyEvent.DisconnectAll(this);
    player->PlayerEnableEvent.DisconnectAll(this);
    player->PlayerDisableEvent.DisconnectAll(this);
}

void VFXTriggerableOnFly::PlayIfFlying() {
    if (player->IsFlying()) {
        StartVFX();
    }
}

}  // namespace Game::Effects
