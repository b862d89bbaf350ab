#pragma once

#include "engine/scene/Component.h"
#include "game/core/pools/IInitable.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Engine {
class SoundClip;
class SoundSource;
}  // namespace Engine

namespace Game::Vehicle {

class DummyDriver;

/// A police car's siren, roof lights and flashing map mark. They work from when the car appears with an officer at the
/// wheel until he gets out. It belongs on the car's top object, where the pool looks for it.
class PoliceSiren final : public Engine::Component, public IInitable {
public:
    static void Describe(Engine::TypeBuilder<PoliceSiren>& type);

    Engine::Ref<Engine::SceneObject> BlueLight;
    Engine::Ref<Engine::SceneObject> RedLight;
    Engine::Ref<Engine::SceneObject> BlueMark;  ///< on the map
    Engine::Ref<Engine::SceneObject> RedMark;
    float ChangeLightTime = 0.5f;  ///< seconds
    Engine::Ref<Engine::SoundSource> SirenAudioSource;
    Engine::Ref<Engine::SoundClip> SirenSound;

    void Init() override;
    void DeInit() override;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    Engine::Routine Sound();
    void ChangeLight();

    bool working = false;
    bool activeRedLight = false;
    Engine::Ref<DummyDriver> currentDummyDriver;
    SlowUpdateProc slowUpdateProc;
};

}  // namespace Game::Vehicle
