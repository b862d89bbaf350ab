#pragma once

#include "engine/scene/Component.h"
#include "game/camera/CameraModeType.h"

namespace Game::Cameras {

/// The camera passes through the colliders on this very object.
class IgnoreCollision final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<IgnoreCollision>& type);

    Engine::List<Modes::Type> NeededCameraMods;  ///< the modes in which it does; empty for all

    bool IsWorkingForCurrentCamera() const;
};

/// The camera passes through the colliders on this very object, and fades its mesh while it is in the way.
class TransparentCollision final : public Engine::Component {};

}  // namespace Game::Cameras
