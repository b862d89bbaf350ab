/*
 * Joins the controls that write named axes and buttons to the game code that reads them, through
 * channels held by the InputSystem. Either side may name a channel first, since a lookup creates
 * it. Registrations and holds are counted, so several controls can share a name. At each frame
 * start, nudges are cleared and button states are settled from the holds and the script's flag.
 */
#include "engine/input/VirtualInput.h"

#include "engine/input/InputSystem.h"

namespace Engine {

namespace {

template <class Channel>
using ChannelMap = std::map<std::string, std::shared_ptr<Channel>, std::less<>>;

template <class Channel>
const std::shared_ptr<Channel>& ChannelIn(ChannelMap<Channel>& channels, std::string_view name) {
    // A read of an unknown name also adds an entry, with no registrations or holds. The returned
    // reference stays valid as others are added, because std::map does not move its nodes.
    const auto found = channels.find(name);
    return (found != channels.end() ? found : channels.emplace(name, std::make_shared<Channel>()).first)->second;
}

const std::shared_ptr<AxisChannel>& AxisNamed(std::string_view name) {
    return ChannelIn(SystemOf<InputSystem>().Channels.Axes, name);
}

const std::shared_ptr<ButtonChannel>& ButtonNamed(std::string_view name) {
    return ChannelIn(SystemOf<InputSystem>().Channels.Buttons, name);
}

}  // namespace

void VirtualChannels::BeginFrame() {
    for (auto& [name, axis] : Axes) {
        axis->Nudge = 0.0f;
    }
    for (auto& [name, button] : Buttons) {
        button->Update();
    }
}

float VirtualInput::Axis(std::string_view name) {
    const AxisChannel& axis = *AxisNamed(name);
    // A script's hold replaces both the written value and the nudge, even when no control is
    // registered.
    if (axis.HeldByScript != 0.0f) {
        return axis.HeldByScript;
    }
    return axis.Registrations > 0 ? axis.Written + axis.Nudge : 0.0f;
}

bool VirtualInput::Button(std::string_view name) {
    return ButtonNamed(name)->State.IsHeld();
}

bool VirtualInput::ButtonDown(std::string_view name) {
    return ButtonNamed(name)->State.WentDown();
}

bool VirtualInput::ButtonUp(std::string_view name) {
    return ButtonNamed(name)->State.WentUp();
}

bool VirtualInput::HasAxis(std::string_view name) {
    return AxisNamed(name)->Registrations > 0;
}

void VirtualInput::NudgeAxis(std::string_view name, float amount) {
    AxisNamed(name)->Nudge += amount;
}

void VirtualInput::HoldAxis(std::string_view name, float value) {
    AxisNamed(name)->HeldByScript = value;
}

void VirtualInput::HoldButton(std::string_view name, bool isHeld) {
    // A script acts between frames, so the edge is left for the start of the next one.
    ButtonNamed(name)->IsHeldByScript = isHeld;
}

VirtualAxis::~VirtualAxis() {
    Remove();
}

void VirtualAxis::Register(std::string_view name) {
    Remove();
    channel = AxisNamed(name);
    ++channel->Registrations;
}

void VirtualAxis::Remove() {
    if (!channel) {
        return;
    }
    --channel->Registrations;
    // If A wrote 1 and then B wrote 0.5, removing A leaves 0.5, while removing B returns the axis
    // to 0.
    if (channel->LastWriter == this) {
        channel->Written = 0.0f;
        channel->LastWriter = nullptr;
    }
    channel.reset();
}

float VirtualAxis::Value() const {
    return channel ? channel->Written : 0.0f;
}

void VirtualAxis::Set(float value) {
    if (channel) {
        channel->Written = value;
        channel->LastWriter = this;
    }
}

VirtualButton::~VirtualButton() {
    Release();
}

void VirtualButton::Press(std::string_view name) {
    const std::shared_ptr<ButtonChannel>& button = ButtonNamed(name);
    // Pressing the same name again must not count a second hold, because Release takes back just
    // one.
    if (channel != button) {
        Release();
        channel = button;
        ++channel->Holds;
        channel->Update();
    }
}

void VirtualButton::Release() {
    if (channel) {
        --channel->Holds;
        channel->Update();
        channel.reset();
    }
}

}  // namespace Engine
