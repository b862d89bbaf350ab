#pragma once

#include "game/core/containers/BaseListScriptable.h"

namespace Engine {
class SoundClip;
class Sprite;
}  // namespace Engine

namespace Game {

struct RadioStation {
    static void Describe(Engine::TypeBuilder<RadioStation>& type);

    std::string Name;
    Engine::Ref<Engine::Sprite> LogoSprite;
    Engine::List<Engine::Ref<Engine::SoundClip>> AudioClips;

    // Where the player left it; kept for the rest of the run.
    int CurrentClipIndex = 0;
    bool StationEnabled = false;  ///< it has been tuned at least once
    float LastTime = 0.0f;        ///< the game time then
    float LastClipTime = 0.0f;    ///< seconds into the clip then
};

namespace GlobalComponent {

class MusicList final : public BaseListScriptable<RadioStation> {};

}  // namespace GlobalComponent

}  // namespace Game
