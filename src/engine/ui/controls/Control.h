#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointers/Pointer.h"

namespace Engine {

/// What buttons, toggles and sliders share: they can be disabled, and they show a press. Both looks are laid over the
/// object and its descendants when they are drawn; colours and transforms stay as they are.
class Control : public Component, public PointerHandler {
public:
    static void Describe(TypeBuilder<Control>& type);

    bool Interactable = true;
    Color PressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color DisabledColor{0.7f, 0.7f, 0.7f, 0.45f};
    float PressedScale = 0.95f;

    /// Interactable, enabled, and in no group that is not interactable.
    bool IsUsable() const;
    bool IsPressed() const { return !presses.empty(); }

    /// How it is drawn now.
    Color Tint() const;
    float Scale() const;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

protected:
    void OnCreate() override;

private:
    /// 1 while pressed, and falling to 0 after the release.
    float Depth() const;

    List<Ref<const Pointer>> presses;
    double releasedAt = -1.0;
};

}  // namespace Engine
