#include "game/camera/effects/EffectManager.h"

#include "engine/scene/Essentials.h"
#include "game/camera/CameraOrder.h"
#include "game/camera/effects/SpringEffects.h"
#include "game/camera/effects/TurningEffects.h"

using namespace Engine;

namespace Game::Cameras {

REGISTER_CLASS(EffectManager);

void EffectManager::Describe(TypeBuilder<EffectManager>& type) {
    type.Priority(Order::Services);
    type.Method("StopAll", &EffectManager::StopAll);
}

Ref<CameraEffect> EffectManager::Create(Effects::Type type) {
    switch (type) {
        case Effects::Type::Explosion:
            return Create<ExplosionCFX>();
        case Effects::Type::Stomp:
            return Create<Stomp>();
        case Effects::Type::Earthquake:
            return Create<Earthquake>();
        case Effects::Type::Yes:
            return Create<Yes>();
        case Effects::Type::No:
            return Create<No>();
        case Effects::Type::FireKick:
            return Create<FireKick>();
        case Effects::Type::SprintShake:
            return Create<SprintShake>();
    }
    return nullptr;
}

void EffectManager::Register(Ref<CameraEffect> effect) {
    if (effect) {
        effects.AddUnique(effect);
    }
}

void EffectManager::StopAll() {
    for (const Ref<CameraEffect>& effect : effects) {
        if (effect) {
            effect->Stop();
        }
    }
}

void EffectManager::PostUpdate() {
    for (int index = 0; index < effects.Count(); ++index) {
        if (effects[index] && effects[index]->Playing()) {
            effects[index]->PostUpdate();
        }
    }
}

}  // namespace Game::Cameras
