#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Game::Character {

/// Sounds a jingle at every level-up: at the wheel too, where no effect rises round the hero, and over any screen or
/// pause, since it is played on the interface's channel.
class LevelUpJingle final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LevelUpJingle>& type);

    std::string SoundName = "LevelUp";  ///< of the point sounds

protected:
    void OnCreate() override;

private:
    void Play();
};

}  // namespace Game::Character
