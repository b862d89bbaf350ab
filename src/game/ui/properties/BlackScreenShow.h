#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Picture;
}

namespace Game {

/// Hides a teleport to a property behind a black screen. It stands on an object that is always active.
class BlackScreenShow final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BlackScreenShow>& type);

    Engine::Ref<Engine::Picture> BlackScreen;  ///< starts switched off

protected:
    void OnFrame() override;

private:
    Engine::Routine Fade();
};

}  // namespace Game
