#pragma once

#include "engine/scene/Component.h"
#include "game/core/sound/SoundManager.h"

namespace Engine {
class Slider;
}

namespace Game {

/// Beside a toggle: switches a channel between silence and its volume.
class SoundButtonToggle final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SoundButtonToggle>& type);

    Engine::Ref<Engine::Slider> ValueSlider;  ///< of the same channel, if there is one
    SoundType Type = SoundType::Sound;

    /// Content binds the toggle to this. Switching on from silence gives half volume.
    void ToggleAction(bool isOn);
    void ValueChanged(float value);

protected:
    void OnCreate() override;
    void OnStart() override;
};

/// Beside a slider: starts it at a channel's volume.
class SoundSliderController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SoundSliderController>& type);

    Game::SoundType SoundType = Game::SoundType::Sound;

protected:
    void OnCreate() override;
};

/// What the volume sliders are bound to. At its start every listener hears the volumes once.
class LocalSoundManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LocalSoundManager>& type);

    void SetSoundVolume(float volume) { SoundManager::instance()->SetSoundValue(volume); }
    void SetMusicVolume(float volume) { SoundManager::instance()->SetMusicValue(volume); }

protected:
    void OnStart() override;
};

}  // namespace Game
