#pragma once

#include "engine/input/Bindings.h"
#include "engine/input/Devices.h"
#include "engine/input/VirtualChannels.h"
#include "engine/scene/System.h"

namespace Engine {

/// Holds what `Input` and `VirtualInput` report, and brings it up to date at the start of each frame.
class InputSystem final : public System {
public:
    InputSystem();

    void Run(Phase phase) override;

    const Engine::Bindings Bindings;
    Engine::Devices Devices;
    VirtualChannels Channels;
};

}  // namespace Engine
