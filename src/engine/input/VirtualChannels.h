#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/input/ButtonState.h"

namespace Engine {

class VirtualAxis;

struct AxisChannel {
    int Registrations = 0;
    float Written = 0.0f;
    const VirtualAxis* LastWriter = nullptr;
    float Nudge = 0.0f;
    float HeldByScript = 0.0f;
};

struct ButtonChannel {
    int Holds = 0;
    bool IsHeldByScript = false;
    ButtonState State;

    void Update() { State.Set(Holds > 0 || IsHeldByScript); }
};

/// The values behind `VirtualInput`, by name. Controls share ownership of theirs, so they may outlive the world.
struct VirtualChannels {
    std::map<std::string, std::shared_ptr<AxisChannel>, std::less<>> Axes;
    std::map<std::string, std::shared_ptr<ButtonChannel>, std::less<>> Buttons;

    void BeginFrame();
};

}  // namespace Engine
