#pragma once

#include <memory>
#include <string_view>

namespace Engine {

struct AxisChannel;
struct ButtonChannel;

/// Named axes and buttons: on-screen controls write them, through `VirtualAxis` and `VirtualButton`, and the game reads
/// them. A name that nothing writes reads 0 or false. Axes are not clamped.
///
/// "Down" and "up" last for one frame. Asked inside a physics step, they mean "since the step before", so that neither
/// kind of hook misses a press or sees it twice.
namespace VirtualInput {

float Axis(std::string_view name);
bool Button(std::string_view name);
bool ButtonDown(std::string_view name);
bool ButtonUp(std::string_view name);

/// Whether any control has registered the axis.
bool HasAxis(std::string_view name);

/// Adds to what the controls write to a registered axis, for this frame only. The captured mouse looks around this way.
void NudgeAxis(std::string_view name, float amount);

/// For scripted runs: holds an axis at a value whatever the controls do (0 lets go), or holds a button.
void HoldAxis(std::string_view name, float value);
void HoldButton(std::string_view name, bool isHeld);

}  // namespace VirtualInput

/// A control's registration of a named axis. Several may share a name: the last write wins, and the axis exists until
/// the last of them is removed. A copy is not registered.
class VirtualAxis {
public:
    VirtualAxis() = default;
    VirtualAxis(const VirtualAxis&) {}
    VirtualAxis& operator=(const VirtualAxis&) = delete;
    ~VirtualAxis();

    /// Replaces an earlier registration.
    void Register(std::string_view name);

    /// Also returns the axis to 0 if this was its last writer, so a hidden control leaves nothing set.
    void Remove();

    bool IsRegistered() const { return channel != nullptr; }

    /// What the controls last wrote to the axis.
    float Value() const;

    /// Does nothing while not registered.
    void Set(float value);

private:
    std::shared_ptr<AxisChannel> channel;
};

/// A control's hold on a named button, which is down while anything holds it. A copy holds nothing.
class VirtualButton {
public:
    VirtualButton() = default;
    VirtualButton(const VirtualButton&) {}
    VirtualButton& operator=(const VirtualButton&) = delete;
    ~VirtualButton();

    void Press(std::string_view name);
    void Release();

    bool IsPressed() const { return channel != nullptr; }

private:
    std::shared_ptr<ButtonChannel> channel;
};

}  // namespace Engine
