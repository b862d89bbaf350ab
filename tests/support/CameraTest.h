#pragma once

#include "engine/input/VirtualInput.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/camera/config/Config.h"
#include "tests/support/GameTest.h"

/// The shipped camera rig, settled behind a bare target at the origin that faces +z.
class CameraTest : public GameTest {
protected:
    using Vector3 = Engine::Vector3;

    CameraTest() {
        rig = Spawn(R"({
            "extends": "templates/camera/GameCamera", "name": "GameCamera",
            "children": {
                "Target": {},
                "Shop": {"components": {"ShopCameraMode": {}}},
                "Manager": {"components": {"CameraManager": {"CameraTarget": "Target"}}}}})");
        world.RunFor(2.0f);
    }

    static Game::Cameras::CameraManager& Manager() { return *Game::Cameras::CameraManager::Instance(); }
    static Game::Cameras::Config& Store() { return *Manager().GetCurrentCameraMode()->Configuration(); }
    static Engine::Transform& Target() { return *Manager().CameraTarget; }
    static Engine::Transform& Eye() { return Manager().ViewCamera->GetTransform(); }
    /// From -180 to 180 degrees.
    static float Yaw() { return Engine::Math::DeltaAngle(0.0f, Eye().EulerAngles().y); }
    static float Pitch() { return Engine::Math::DeltaAngle(0.0f, Eye().EulerAngles().x); }

    /// One frame of dragging, in longer sides of the screen.
    void Look(float right, float up) {
        Engine::VirtualInput::HoldAxis("Horizontal_R", right);
        Engine::VirtualInput::HoldAxis("Vertical_R", up);
        RunFrames(1);
        Engine::VirtualInput::HoldAxis("Horizontal_R", 0.0f);
        Engine::VirtualInput::HoldAxis("Vertical_R", 0.0f);
    }

    /// A wall across the view, whose face is at this z.
    static Engine::SceneObject& WallBehind(float z, std::string_view moreComponents = "") {
        Engine::SceneObject& wall =
            Spawn(fmt::format(R"({{"components": {{{} "BoxCollider": {{"Size": [20, 20, 0.2]}}}}}})", moreComponents));
        wall.GetTransform().SetPosition({0.0f, 0.0f, z - 0.1f});
        return wall;
    }

    Engine::Ref<Engine::SceneObject> rig;
};
