#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Game::Cameras {

/// Solid spheres that mark points for some frames. For lines there is `Engine::DebugDraw`.
class DebugDraw final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DebugDraw>& type);

    /// Makes one, under the camera rig, when there is none.
    static Engine::Ref<DebugDraw> Instance();

    static constexpr int MostSpheres = 20;
    static inline bool Enabled = true;

    /// `scale` is metres across. When all spheres are in use, the one nearest to its end is taken.
    static void Sphere(Engine::Vector3 position, float scale, Engine::Color color, int frames);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    struct DbgObject {
        Engine::Ref<Engine::SceneObject> obj;
        int timer = 0;  ///< frames left
    };

    DbgObject& TakeRecord();

    static inline Engine::Ref<DebugDraw> instance;
    Engine::Ref<Engine::SceneObject> debugRoot;  ///< a child, so that this still runs while it is hidden
    std::array<DbgObject, MostSpheres> dbgObjects;
};

}  // namespace Game::Cameras
