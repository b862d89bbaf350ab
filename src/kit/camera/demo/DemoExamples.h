#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Game::Cameras {
class CameraManager;
}  // namespace Game::Cameras

namespace Game::Character::Examples {

/// Makes the steered character and takes it away again, while the camera follows along.
class SpawnDespawn final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SpawnDespawn>& type);

    Engine::Ref<Engine::SceneObject> CharacterControllerPrefab;
    Engine::Ref<Engine::SceneObject> CharacterControllerCurrent;
    Engine::Vector3 position;  ///< where the next one appears; where the last one was

    void Spawn();
    void Despawn();

protected:
    void OnStart() override;

private:
    Engine::Ref<Cameras::CameraManager> cameraManager;
};

/// Drives the scripted preset from the mouse: the wheel zooms, a click sets the waypoint, a held button pans.
class TestCustomInput final : public Engine::Component {
protected:
    void OnFrame() override;
};

}  // namespace Game::Character::Examples
