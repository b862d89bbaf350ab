#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Picture;
class SoundSource;
}  // namespace Engine

namespace Game {

struct RadioStation;

namespace GlobalComponent {
class MusicList;
}

/// The car radio. It plays through the background music's source, and a station seems to go on while the player
/// listens to another. Letting go of the virtual axis "Radio" changes the station.
class RadioManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RadioManager>& type);

    static constexpr float ClipOffset = 1.5f;  ///< seconds at a clip's end that are never tuned into

    /// None in a scene without one.
    static Engine::Ref<RadioManager> Instance() { return instance; }

    Engine::Ref<Engine::SceneObject> RadioPanel;
    Engine::Ref<Engine::Picture> RadioLogoImage;
    Engine::Ref<Engine::Label> RadioNameText;
    Engine::Ref<GlobalComponent::MusicList> m_Stations;
    bool BlockRadio = false;  ///< keeps it from being switched on

    /// Switches on at a random station.
    void EnableRadio();
    void DisableRadio();

    void NextStation() { StepStation(1); }
    void PrevStation() { StepStation(-1); }

    /// Tunes in to the current station, and notes where it was left.
    void EnableStation();
    void DisableStation();

    /// Starts another of the station's clips from its beginning.
    void NextClip();

    /// An index in [start, end) other than the excluded one; 0 when the range offers no choice.
    static int GetRandomIndex(int start, int end, int exclusion);

    /// Plays the station's clip from so many seconds in, or from anywhere for 0; or else stops.
    void TurnClipFromPlace(float offset, bool stop);

protected:
    void OnCreate() override { instance = this; }
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    RadioStation& Station() const;
    void StepStation(int step);
    void ChooseAnotherClip();
    void PlayFrom(float seconds);

    static inline Engine::Ref<RadioManager> instance;

    int currentRadioIndex = 0;
    Engine::Ref<Engine::SoundSource> audioSource;
    bool isPlay = false;
    float prevRadioInput = 0.0f;
};

}  // namespace Game
