#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointers/Pointer.h"

namespace Engine {

/// Raises signals for the presses on its object, so that content can bind listeners to them. It has no pressed look.
class PointerRelay final : public Component, public PointerHandler {
public:
    static void Describe(TypeBuilder<PointerRelay>& type);

    Signal<> Pressed;
    Signal<> Released;
    Signal<> Clicked;
    Signal<> Left;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override;
};

}  // namespace Engine
