#pragma once

#include "game/core/managers/Singleton.h"

namespace Game {

/// Reports the application's start to the social network, and stops time while the network's pages hide the game.
class SocialNetworkManager final : public SingletonDontDestroy<SocialNetworkManager> {
protected:
    void OnCreate() override;
};

}  // namespace Game
