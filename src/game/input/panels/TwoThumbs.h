#pragma once

#include "engine/scene/Component.h"

namespace Game::Inputs {

class JoyPad;
class Joystick;
class TouchPad;

/// The three widgets of a panel on which one thumb moves while the other looks or aims.
struct TwoThumbs {
    Engine::Ref<JoyPad> AimJoystick;
    Engine::Ref<TouchPad> RotatePad;
    Engine::Ref<Joystick> MoveJoystick;

    /// For the `Describe` of a panel that has them.
    template <class Panel>
    static void DescribeThumbs(Engine::TypeBuilder<Panel>& type) {
        type.Field("AimJoystick", &Panel::AimJoystick);
        type.Field("RotatePad", &Panel::RotatePad);
        type.Field("MoveJoystick", &Panel::MoveJoystick);
    }

    /// The aim pad goes off either way: only the aim button switches it on.
    void SetThumbsEnabled(bool isEnabled) const;
};

}  // namespace Game::Inputs
