#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class SoundClip;
}

namespace Game::UI {

/// Gives the button beside it a sound, which is heard to its end even when the click closes the window.
class ClickSound final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ClickSound>& type);

    Engine::Ref<Engine::SoundClip> Clip;

protected:
    void OnCreate() override;

private:
    void Play();
};

}  // namespace Game::UI
