#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class SoundClip;
}

namespace Game::Vehicle {

/// A vehicle's engine sounds.
class VehicleSound final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<VehicleSound>& type);

    Engine::Ref<Engine::SoundClip> GearShiftSound;
    Engine::List<Engine::Ref<Engine::SoundClip>> EngineSounds;  ///< by gear; the last serves all higher gears
};

}  // namespace Game::Vehicle
