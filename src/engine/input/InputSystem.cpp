/*
 * Queues platform input events as they arrive and brings devices and channels up to date once per
 * run.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/VirtualInput.h"
#include "engine/platform/Platform.h"

namespace Engine {

InputSystem::InputSystem() : System("input", {Phase::Input}), Bindings(Engine::Bindings::Load()) {
    Platform::InputReceived().Connect(this, [this](const InputEvent& event) { Devices.Queue(event); });
    Devices.CaptureKey = Bindings.CaptureKey;
}

void InputSystem::Run(Phase) {
    Devices.BeginFrame();
    Channels.BeginFrame();
    // Nudges come after Channels.BeginFrame, which zeroes them and would otherwise discard them.
    for (const auto& [axis, binding] : Bindings.MouseOnControls) {
        VirtualInput::NudgeAxis(axis, binding.Read());
    }
}

}  // namespace Engine
