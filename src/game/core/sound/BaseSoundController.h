#pragma once

#include "engine/scene/Component.h"
#include "game/core/sound/SoundManager.h"

namespace Engine {
class SoundSource;
}

namespace Game {

/// The base of the components that keep sound sources at the player's volume.
class VolumeFollower : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<VolumeFollower>& type);

    float VolumeEffect = 1.0f;   ///< the volume at full settings
    bool IsInGameSound = false;  ///< it falls silent in a pause
    bool IsMusicPlayer = false;  ///< the music volume counts too

protected:
    SoundType Channel() const { return IsInGameSound ? SoundType::GameSound : SoundType::Sound; }
    float VolumeAt(float soundValue) const;
};

/// For the source beside it, from creation on.
class BaseSoundController final : public VolumeFollower {
protected:
    void OnCreate() override;

private:
    void Apply(float soundValue);

    Engine::Ref<Engine::SoundSource> source;
};

/// For several sources, while it is enabled.
class BaseDinamicSoundController final : public VolumeFollower {
public:
    static void Describe(Engine::TypeBuilder<BaseDinamicSoundController>& type);

    Engine::List<Engine::Ref<Engine::SoundSource>> sources;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(float soundValue);
};

}  // namespace Game
